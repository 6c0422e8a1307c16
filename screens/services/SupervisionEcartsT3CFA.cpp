/*
 * Answers, rank by rank, what a fourteen-column table of a centre's teachers shows. Captions,
 * hints and group titles depend only on their arguments, the translations and the settings, so
 * they can be asked for without a current teacher. A cell depends on the current record of
 * TableRessources: the caller places the table on a teacher first, then the accounting is computed
 * and the text functions, which take no argument, are read. The captions receive the
 * remaining-volume kind as an argument while the cells read it from ParametresCFA, so a caller
 * must pass that same value to keep both in step.
 */
#include "screens/services/SupervisionEcartsT3CFA.h"

#include "data/base/CommandesParametresBase.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "accounting/ServiceCFA.h"

namespace velcor::services {

// The order is the rank, so moving an entry also means changing the rank tests and switches below.
// Some literals are cut after \xE9 because a hex escape swallows every hex digit that follows:
// without the cut, the "a" of "al" would join the escape.
const std::array<ColonneEcartsT3CFA, 14> kColonnesEcartsT3CFA{{
    {"ColProfNom", "SupConstNomProf"},
    {"ColProfPrenom", "SupConstPr\xE9nom2"},
    {"ColProfT1Realise", "SupConstT12"},
    {"ColProfT2ThRealise", "SupConstT2_r\xE9""al.6"},
    {"ColProfT3Realise", "SupConstT32"},
    {"ColProfA1Realise", "SupConstA12"},
    {"ColProfTotal1Realise", "SupConstTotal12"},
    {"ColProfA2Realise", "SupConstA22"},
    {"ColProfTempDisponible", "EcrListeEcartsT3ProfesseurT2RealMoinsT2Conv"},
    {"ColProfT1Restant", "SupConstT12"},
    {"ColProfT2ThRestant", "SupConstT22"},
    {"ColProfT3Restant", "SupConstT32"},
    {"ColProfA1Restant", "SupConstA12"},
    {"ColProfA2Restant", "SupConstA22"},
}};

std::string CleColonneEcartsT3(int32_t rang, int32_t volumeRestant) {
  // Tested before the subtraction: rank 0 would otherwise turn into a huge unsigned index.
  if (rang < 1 || rang > 14) return {};
  // Rank 11 with kind 1 leaves the table; with kind 0 or 2 it reads index 10, "SupConstT22".
  if (rang == 11 && volumeRestant == 1) return "SupConstT2_conv.5";
  return kColonnesEcartsT3CFA[static_cast<size_t>(rang - 1)].Cle;
}

std::string BulleColonneEcartsT3(int32_t rang) {
  switch (rang) {
    case 4:
      // The threshold is stored in hundredths and turned into minutes for the time text; it is
      // read at each call, so the hint follows the setting.
      return TraduireCle("SupConstSi_(t1_+_t2_programm\xE9_+_t3_+_a1)_>25") + " " +
             TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(Reglages.SeuilHSSProfesseur)) + "\n" +
             TraduireCle("EcrQuotiteCFAHintT2RealiseHebdo2") + "\n" + TraduireCle("EcrQuotiteCFAHintT2RealiseHebdo3");
    case 7: return TraduireCle("EcrQuotiteCFAHintTotal1Hebdo");
    case 11: return TraduireCle("SupConstT2_conventionnel_=_t1_*_coeff._du_statut15");
    default: return {};
  }
}

bool TitreEcartsT3SurDeuxLignes(int32_t rang) { return rang == 1 || rang == 2 || rang == 9; }

namespace {
constexpr const char* kCleRealiseSemaineDerniere = "SupConstR\xE9""alis\xE9_\xE0_la_fin_de_la_semaine_derni\xE8re12";
constexpr const char* kCleRealiseCetteSemaine = "SupConstR\xE9""alis\xE9_\xE0_la_fin_de_cette_semaine10";
}  // namespace

// The period shown matters only for kinds other than 0 and 1.
std::string TitreGroupeRealiseEcartsT3(int32_t periodeRealise, const TypeDomaineHebdomadaire& periodeAffichee) {
  switch (periodeRealise) {
    case 0: return TraduireCle(kCleRealiseSemaineDerniere);
    case 1: return TraduireCle(kCleRealiseCetteSemaine);
    default:
      // The last working day of the period shown; nothing while no week is shown.
      if (TMethodesDomaine::NombreSemaines(periodeAffichee) == 0) return {};
      return TraduireCle("EcrListeEcartsT3ProfesseurCFARealiseSemaineFiltre") + " " + DateFinDomaine(periodeAffichee);
  }
}

// Kind 0 and any unknown kind share the default title.
std::string TitreGroupeRestantEcartsT3(int32_t volumeRestant) {
  switch (volumeRestant) {
    case 1: return TraduireCle("EcrListeEcartsT3ProfesseurCFAVolumeHoraireTheoriqueRestant");
    case 2: return TraduireCle("EcrListeEcartsT3ProfesseurCFAVolumeHoraireTheoriqueNonProgrammeRestant");
    default: return TraduireCle("EcrListeEcartsT3ProfesseurCFAVolumeHoraireProgrammeRestant");
  }
}

CelluleEcartsT3CFA CelluleColonneEcartsT3(int32_t rang) {
  CelluleEcartsT3CFA c;
  // The null test must stay first, as the two others read the table. The cell returned here is
  // empty, right-aligned and not red.
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0 || TableRessources->Genre != kGenreEnseignant)
    return c;
  // The names need no accounting, so they return before the computation.
  if (rang == 1 || rang == 2) {
    c.Droite = false;
    c.Texte = rang == 1 ? NomCompletEnseignant(false, false) : PrenomRessourceCourante();
    return c;
  }
  CalculerServiceEnseignantCFA(true);
  const int32_t genre = ParametresCFA.VolumeRestant;
  switch (rang) {
    case 3: c.Texte = TexteT1RealiseCFA(); break;
    case 4: c.Texte = TexteT2RealiseCFA(); break;
    case 5: c.Texte = TexteT3RealiseCFA(); break;
    case 6: c.Texte = TexteA1RealiseCFA(); break;
    case 7: c.Texte = TexteTotal1RealiseCFA(); break;
    case 8: c.Texte = TexteA2RealiseCFA(); break;
    case 9: c.Texte = TexteEcartT2RealiseCFA(); break;
    case 10:
      c.Texte = TexteVolumeRestantT1CFA();
      // The mark comes from the number, not from the text: -30 is red, 0 is not. The same test
      // serves ranks 10 to 14.
      c.Rouge = VolumeRestantT1CFA(genre) < 0;
      break;
    case 11:
      c.Texte = TexteVolumeRestantT2CFA();
      c.Rouge = VolumeRestantT2CFA(genre) < 0;
      break;
    case 12:
      c.Texte = TexteVolumeRestantT3CFA();
      c.Rouge = VolumeRestantT3CFA(genre) < 0;
      break;
    case 13:
      c.Texte = TexteVolumeRestantA1CFA();
      c.Rouge = VolumeRestantA1CFA(genre) < 0;
      break;
    case 14:
      c.Texte = TexteVolumeRestantA2CFA();
      c.Rouge = VolumeRestantA2CFA(genre) < 0;
      break;
    default: break;
  }
  return c;
}

}  // namespace velcor::services
