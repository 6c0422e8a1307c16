/*
 * Decides which teacher columns a CFA list shows in a given context, and gives their widths,
 * editing, shading, hints, cell contents and title groups. EtatListeCFACourant takes a snapshot of
 * rights, access mode and options; ColonnesProfesseursCFA turns it into a list of column ranks,
 * and the other functions answer for one rank or one position under the same snapshot. A rank (1
 * to 24) names a column for good, while a position counts from 0 among the columns shown, so the
 * two must not be mixed. Cell contents also depend on the current record of TableRessources.
 */
#include "screens/services/ColonnesProfesseursCFA.h"

#include <algorithm>

#include "data/base/CommandesParametresBase.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/tables/Civilites.h"
#include "data/tables/Ressources.h"
#include "data/tables/Statuts.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Domaine.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/UtilisateurConnecte.h"
#include "accounting/ServiceCFA.h"
#include "shell/FicheGlobales.h"

namespace velcor::services {

// A column's rank is its index here plus one, and the switches below use these ranks as literal
// numbers, so inserting or moving a row shifts the meaning of every later case.
const std::array<ColonneProfesseurCFA, 24> kColonnesProfesseursCFA{{
    {"ColProfCivilite", 42, "SupConstCiv.2"},
    {"ColProfNom", 92, "SupConstNomProf"},
    {"ColProfPrenom", 92, "SupConstPr\xE9nom2"},
    {"ColProfApportAnnuel", 42, "SupConstTotal1"},
    {"ColProfNbMois", 42, "SupConstNb_mois2"},
    {"ColProfQuotiteMensuelle", 42, "EcrProfesseurQuotiteMensuelle"},
    {"ColProfModeCalcul", 42, "SupConstMode1"},
    {"ColProfT1", 42, "SupConstT12"},
    {"ColProfStatut", 42, "SupConstStatut1"},
    {"ColProfCoefficient", 42, "SupConstCoeff.2"},
    {"ColProfT2Th", 42, "SupConstT22"},
    {"ColProfT3", 42, "SupConstT32"},
    {"ColProfT1MaxHebdo", 42, "SupConstT1mx/s4"},
    {"ColProfT1MaxCycle", 42, "SupConstT1mx/c4"},
    {"ColProfT1Annuel", 42, "SupConstT12"},
    {"ColProfT2ThAnnuel", 42, "SupConstT2_conv.5"},
    {"ColProfT3AnnuelPourHS", 42, "SupConstT32"},
    {"ColProfA1", 42, "SupConstA12"},
    {"ColProfT1Disponible", 42, "SupConstT1_dispo.5"},
    {"ColProfT3Disponible", 42, "EcrProfesseurT3Dispo"},
    {"ColProfHSS", 42, "SupConstHs/s4"},
    {"ColProfHSA", 42, "SupConstHs/a4"},
    {"ColProfA2", 42, "SupConstA22"},
    {"ColProfHC", 42, "SupConstHc2"},
}};

namespace {

// D(x): a stored value in hundredths written as hours and minutes.
std::string DureeColonnesCFA(int32_t centiemes) {
  return TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(centiemes));
}

bool EstBaseOuRecap(ContexteCFA c) { return c == ContexteCFA::Base || c == ContexteCFA::Recapitulatif; }

}  // namespace

// The presence, width, editing and shading rules read nothing but this snapshot, so a change of
// rights, access mode or options takes effect once a new one is taken.
EtatListeCFA EtatListeCFACourant(ContexteCFA contexte) {
  EtatListeCFA e;
  e.Contexte = contexte;
  e.DroitOccupation = reseau::DroitConsulterOccupationEnseignants();
  e.Consultation = reseau::ModeAccesCourant == reseau::ModeConsultation;
  e.BaseActualisee = shell::AffichageCFA();
  e.OptionsRecapitulatif = OptionsRecapitulatifAnnuelCFA();
  e.Administrateur = reseau::UtilisateurCourantEstAdministrateur();
  return e;
}

// The updated base counts in the recapitulation alone; in the Base context the flag may be set and
// the statutory figures still show and stay editable.
bool BaseActualiseeAffichee(const EtatListeCFA& e) { return e.BaseActualisee && e.Contexte == ContexteCFA::Recapitulatif; }

// With the occupation right, Base has columns 1 to 14; without it, just 1 to 3. The recapitulation
// with that right and no option set has 13: 2, 3, 4, 8, 11, 12, 15 to 20 and 23. All three options
// bring it to 16.
bool ColonneProfesseurCFADefinie(int32_t rang, const EtatListeCFA& e) {
  if (e.Contexte == ContexteCFA::Supervision || e.Contexte == ContexteCFA::Aucun) return false;
  const bool recap = e.Contexte == ContexteCFA::Recapitulatif;
  const bool base = e.Contexte == ContexteCFA::Base;
  switch (rang) {
    case 1: return !recap;
    case 2:
    case 3: return true;
    case 4:
    case 8:
    case 11:
    case 12: return EstBaseOuRecap(e.Contexte) && e.DroitOccupation;
    case 5:
    case 6:
    case 7:
    case 9:
    case 10:
    case 13:
    case 14: return base && e.DroitOccupation;
    case 21: return recap && (e.OptionsRecapitulatif & kOptionRecapHSS) != 0;
    case 22: return recap && (e.OptionsRecapitulatif & kOptionRecapHSA) != 0;
    case 24: return recap && (e.OptionsRecapitulatif & kOptionRecapHC) != 0;
    // Reached by 15 to 20 and 23: the optional 21, 22 and 24 have their own cases above, so a
    // missing option cannot let them in through this range.
    default: return rang >= 15 && rang <= 23 && recap;
  }
}

// Ranks come out in increasing order, and a column's index in this vector is the position that the
// title functions below expect.
std::vector<int32_t> ColonnesProfesseursCFA(const EtatListeCFA& e) {
  std::vector<int32_t> rangs;
  for (int32_t r = 1; r <= 24; ++r)
    if (ColonneProfesseurCFADefinie(r, e)) rangs.push_back(r);
  return rangs;
}

// `e` must be the state that produced `rangs`: the widths of the last columns depend on whether it
// defines column 21.
std::vector<int32_t> LargeursColonnesProfesseursCFA(const std::vector<int32_t>& rangs, const EtatListeCFA& e,
                                                    int32_t taille) {
  using T = std::array<int32_t, 4>;
  static constexpr T kCivilite{27, 35, 35, 38}, kNom{95, 105, 115, 135}, kHeures{32, 40, 50, 59},
      kCoefficient{32, 36, 38, 45}, kStatut{95, 105, 105, 120}, kLarge{45, 50, 50, 59}, kEtroite{32, 36, 42, 50};
  // A size outside 1 to 4 is brought to the nearest end, so the index stays within the four-entry
  // tables.
  const auto i = static_cast<size_t>(std::clamp(taille, 1, 4) - 1);
  const bool recapitulatif = e.Contexte == ContexteCFA::Recapitulatif;
  // The recapitulation's last columns are sized by their position, not by what they hold.
  std::vector<int32_t> fin;
  if (recapitulatif && ColonneProfesseurCFADefinie(21, e)) fin.push_back(kEtroite[i]);
  // At size 2 without column 21, columns 22, 23 and 24 get 36, 36 and 50. With 21 but without 22,
  // columns 21, 23 and 24 get 36 each, and the 50 is left unused.
  for (int32_t l : {kEtroite[i], kEtroite[i], kLarge[i]}) fin.push_back(l);
  size_t suivante = 0;
  std::vector<int32_t> largeurs;
  for (int32_t rang : rangs) {
    // The table's width is a fallback: ranks 1 to 20 are all overridden below, so it remains for a
    // higher rank once `fin` is used up. An unknown rank gets 0.
    int32_t l = rang >= 1 && rang <= 24 ? kColonnesProfesseursCFA[static_cast<size_t>(rang - 1)].Largeur : 0;
    switch (rang) {
      case 1: l = kCivilite[i]; break;
      // The recapitulation takes more off the name columns as it has more columns to fit: at size
      // 2 they are 73 wide there and 90 elsewhere.
      case 2: case 3: l = kNom[i] - (recapitulatif ? 32 : 15); break;
      case 4: case 5: case 6: case 8: case 11: case 12: l = kHeures[i]; break;
      case 7: case 10: l = kCoefficient[i]; break;
      case 9: l = kStatut[i]; break;
      case 13: case 14: l = kHeures[i] - 10; break;
      case 15: case 16: case 17: case 19: case 20: l = kLarge[i]; break;
      case 18: l = kEtroite[i]; break;
      default:
        if (rang > 20 && suivante < fin.size()) l = fin[suivante++];
    }
    largeurs.push_back(l);
  }
  return largeurs;
}

// Says nothing of whether the column is shown in this context; ColonneProfesseurCFADefinie answers
// that. Ranks without a case, such as 10, 11 or 16, cannot be edited.
bool ColonneProfesseurCFAEditable(int32_t rang, const EtatListeCFA& e) {
  if (e.Consultation) return false;
  const bool actualisee = BaseActualiseeAffichee(e);
  switch (rang) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 13:
    case 14:
    case 15:
    case 18:
    case 23: return true;
    // These hold statutory values, so they lock while the updated base is displayed in their
    // place.
    case 4:
    case 6:
    case 7:
    case 8:
    case 12: return !actualisee;
    // A teacher's status is an administrator's choice, as the statuses themselves are.
    case 9: return e.Administrateur;
    default: return false;
  }
}

// For 4, 8, 9 and 12 this is the opposite of ColonneProfesseurCFAEditable, and the two must change
// together. Elsewhere they are independent: 15, 18 and 23 are both shaded and editable. In
// consultation nothing is shaded, although nothing can be edited.
bool ColonneProfesseurCFAOmbree(int32_t rang, const EtatListeCFA& e) {
  if (e.Consultation) return false;
  if (rang == 10 || rang == 11 || (rang >= 15 && rang <= 24)) return true;
  if (rang == 4 || rang == 8 || rang == 12) return BaseActualiseeAffichee(e);
  if (rang == 9) return !e.Administrateur;
  return false;
}

// An empty string means no hint: columns 1 to 3, 18 and 23, and also 8 and 12 unless the updated
// base is displayed.
std::string BulleColonneProfesseurCFA(int32_t rang, const EtatListeCFA& e) {
  const bool actualisee = BaseActualiseeAffichee(e);
  const std::string seuil = DureeColonnesCFA(Reglages.SeuilHSAProfesseur);
  switch (rang) {
    case 4: return TraduireCle(actualisee ? "EcrProfesseurHintQuotite1" : "EcrProfesseurHintQuotite2");
    case 5: return TraduireCle("EcrProfesseurHintNBMois");
    case 6: return TraduireCle("EcrProfesseurHintQuotiteMensuelle");
    case 7: return TraduireCle("EcrProfesseurHintModeCalculHS");
    case 8:
    case 12:
      if (!actualisee) return {};
      return TraduireCle(rang == 8 ? "EcrProfesseurHintQuotiteT1" : "EcrProfesseurHintQuotiteT3") + seuil + " " +
             TraduireCle("SupConst-_a1_-_a2)_/12") + seuil;
    case 9: return TraduireCle("EcrProfesseurHintStatut");
    case 10: return TraduireCle("EcrProfesseurHintCoeffFAF");
    case 11: return TraduireCle(actualisee ? "EcrProfesseurHintQuotiteT2-1" : "EcrProfesseurHintQuotiteT2-2");
    case 13: return TraduireCle("EcrProfesseurHintQuotiteT1Max");
    case 14:
      return TraduireCle("EcrProfesseurHintQuotiteT1MaxCycle") + " " + std::to_string(Reglages.CycleT1Professeur) + " " +
             TraduireCle(Reglages.CycleT1Professeur == 1 ? "EcrProfesseurSemaineSansS" : "SupConstSemaines");
    case 15: return TraduireCle("EcrProfesseurHintT1Annuel");
    case 16: return TraduireCle("SupConstT2_conventionnel_=_t1_*_coeff._du_statut15");
    case 17: return TraduireCle("EcrProfesseurHintT3AnnuelPourHS");
    case 19: return TraduireCle("EcrProfesseurHintT1DisponibleAnnuel");
    case 20: return TraduireCle("EcrProfesseurHintT3DisponibleAnnuel");
    case 21: return TraduireCle("EcrProfesseurHintHSSAnnuel");
    case 22:
      return TraduireCle("EcrProfesseurHintHSA") + " " + seuil + " [" + TraduireCle("EcrListeprofesseurCfaMax") + " = " +
             DureeColonnesCFA(Reglages.MaxHSAProfesseur) + "]";
    case 24: return TraduireCle("EcrProfesseurHintHCA") + "\r\n" + TraduireCle("EcrProfesseurHintHCASuite");
    default: return {};
  }
}

// The caller must first make the row's teacher the current record of TableRessources. With no
// table, no current record or a resource of another kind, the cell comes back as constructed.
CelluleProfesseurCFA CelluleColonneProfesseurCFA(int32_t rang, const EtatListeCFA& e) {
  CelluleProfesseurCFA c;
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0 || TableRessources->Genre != kGenreEnseignant)
    return c;
  const TypeEnseignantRessource& p = TableRessources->Enseignant;
  if (rang <= 3 || rang == 7 || rang == 9) c.Droite = false;
  if (rang == 1) {
    c.Texte = p.Civilite != 0 ? NomCivilite(p.Civilite) : std::string();
    return c;
  }
  if (rang == 2) {
    c.Texte = NomCompletEnseignant(false, false);
    return c;
  }
  if (rang == 3) {
    c.Texte = PrenomRessourceCourante();
    return c;
  }
  if (rang == 9) {
    // Reading the name moves the current record of TableStatuts, so its place is saved before and
    // restored after, even when the teacher has no status or the lookup fails.
    SauverPointeurStatut();
    if (TableStatuts != nullptr && p.Statut != 0 && XiAllerA(TableStatuts, p.Statut)) c.Texte = NomStatutCourant();
    RestaurerPointeurStatut();
    return c;
  }
  // A whole computation for the row's teacher (kept while nothing changed for it).
  CalculerServiceEnseignantCFA(true);
  const bool ajuste = BaseActualiseeAffichee(e);
  switch (rang) {
    case 4: c.Texte = TexteApportEnseignantCFA(ajuste); break;
    case 5: c.Texte = TexteNombreMoisEnseignantCFA(); break;
    case 6: c.Texte = TexteQuotiteMensuelleEnseignantCFA(); break;
    case 7: c.Texte = TexteModeCalculHSEnseignantCFA(); break;
    case 8: c.Texte = TexteT1EnseignantCFA(ajuste); break;
    case 10: c.Texte = TexteCoefficientT2EnseignantCFA(); break;
    case 11: c.Texte = TexteT2EnseignantCFA(ajuste); break;
    case 12: c.Texte = TexteT3EnseignantCFA(ajuste); break;
    case 13: c.Texte = TexteT1MaxSemaineEnseignantCFA(); break;
    case 14: c.Texte = TexteT1MaxCycleEnseignantCFA(); break;
    case 15:
      c.Texte = TexteTotalT1CFA();
      // T1EnseignantCFA gives hundredths and the total is in minutes, hence the conversion. A
      // value of 10000 is 6000 minutes: a total of 6000 stays plain, 6001 turns red.
      c.Rouge = TCustomTime::CentiemesEnMinutes(T1EnseignantCFA(true)) < TotalT1CFA();
      break;
    case 16: c.Texte = TexteTotalT2ConventionnelCFA(); break;
    case 17: c.Texte = TexteTotalT3RetenuCFA(); break;
    case 18: c.Texte = TexteTotalA1CFA(); break;
    case 19:
      c.Texte = TexteResteT1CFA();
      c.Rouge = ResteT1CFA() < 0;
      break;
    case 20:
      c.Texte = TexteResteT3CFA();
      c.Rouge = ResteT3CFA() < 0;
      break;
    case 21: c.Texte = TexteHeuresSupSemainesCFA(kDomaineComplet); break;
    case 22:
      c.Texte = TexteHeuresSupAnneeCFA();
      // Reaching the maximum exactly is still allowed; red starts above it.
      c.Rouge = HeuresSupAnneeCFA() > TCustomTime::CentiemesEnMinutes(Reglages.MaxHSAProfesseur);
      break;
    case 23: c.Texte = TexteHeuresA2Semaines(kDomaineComplet); break;
    case 24: c.Texte = TexteHeuresComplementairesCFA(); break;
    default: break;
  }
  return c;
}

// Bounds are positions, both included, and cut to the last column shown. A recapitulation of 16
// columns gives 2 to 5 and 6 to 15; one of 13 ends the second group at 12. With no columns,
// `derniere` is -1 and no group is made.
std::vector<GroupeTitreCFA> GroupesTitresCFA(const EtatListeCFA& e, int32_t nombreColonnes) {
  std::vector<GroupeTitreCFA> groupes;
  const int32_t derniere = nombreColonnes - 1;
  if (e.Contexte == ContexteCFA::Base && derniere >= 3) {
    groupes.push_back({3, derniere, "SupConstBase_annuelle_statutaire3", false});
  } else if (e.Contexte == ContexteCFA::Recapitulatif) {
    if (derniere >= 2)
      groupes.push_back({2, std::min(5, derniere),
                         e.BaseActualisee ? "EcrProfesseurBaseAnnuelleActualisee" : "SupConstBase_annuelle_statutaire3",
                         true});
    // The literal is split after \xE9 because a hexadecimal escape takes every hex digit that
    // follows, and the "ca" of the next letters would be read as part of it.
    if (derniere >= 6) groupes.push_back({6, std::min(15, derniere), "SupConstR\xE9""capitulatif_annuel3", false});
  }
  return groupes;
}

// The positions answering true are those before the first group of GroupesTitresCFA, which have no
// group title above them; both must move together if a leading column is added.
bool TitreSurDeuxLignesCFA(int32_t position, const EtatListeCFA& e) {
  switch (e.Contexte) {
    case ContexteCFA::Base: return position <= 2;
    case ContexteCFA::Recapitulatif: return position <= 1;
    default: return true;
  }
}

bool PositionChoixBaseCFA(int32_t position, const EtatListeCFA& e) {
  // The same range as the recapitulation's first title group, but not cut to the number of columns
  // shown.
  return e.Contexte == ContexteCFA::Recapitulatif && position >= 2 && position <= 5;
}

}  // namespace velcor::services
