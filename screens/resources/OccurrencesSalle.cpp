/*
 * Works out how many units of a multi-unit room can still be assigned and checks the number the
 * user types against it. The window decides the source: a course being created is counted from its
 * description's nodes, the course sheet from the selected courses, and other windows get the
 * room's full count. The resulting figure is passed to the opening check and then to the
 * validation of the entry. Zero can mean that the room has no multiple units, and -1 that no
 * course had a week to examine.
 */
#include "screens/resources/OccurrencesSalle.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "courses/SemainesLibresCours.h"
#include "data/tables/Ressources.h"
#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "kernel/Traduction.h"
#include "platform/core/EConvertError.h"
#include "screens/courses/EditionDescription.h"
#include "screens/courses/OperationsCours.h"

namespace velcor::ecrans {

namespace {

using DSL = TypeDomaineHebdomadaire;

// The courses a course stands for: a split course by its fractions.
std::vector<uint32_t> CoursTravaillesOS(uint32_t cours) {
  const auto* c = static_cast<const TypeCours*>(XiEnregistrement(TableCours, cours));
  if (c == nullptr) return {};
  // An entire course is replaced by its fractions, so the caller examines the weeks and state of
  // each fraction separately.
  return c->Genre == kGenreCoursEntier ? FractionsDuCours(cours) : std::vector<uint32_t>{cours};
}

}  // namespace

int32_t UnitesDeLaSalle(uint32_t salle) {
  if (TableRessources == nullptr || salle == 0) return 0;
  const auto* r = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, salle));
  // A room with a single unit also gives 0, so callers can treat 0 as "no count to choose" without
  // testing the resource's kind again.
  if (r == nullptr || r->Genre != kGenreSalle || r->Salle.NombreSalles < 2) return 0;
  return r->Salle.NombreSalles;
}

int32_t NombreOccurrencesPossiblesPourCours(uint32_t salle, const std::vector<uint32_t>& cours,
                                            const std::vector<uint32_t>& liensIgnores) {
  const int32_t unites = UnitesDeLaSalle(salle);
  if (unites == 0 || TableCours == nullptr) return 0;
  // The weeks each course is looked at: its placed weeks (its weeks when it waits for a place)
  // among the weeks considered.
  std::vector<std::pair<uint32_t, DSL>> places;
  for (uint32_t c : cours)
    for (uint32_t s : CoursTravaillesOS(c)) {
      const auto* x = static_cast<const TypeCours*>(XiEnregistrement(TableCours, s));
      if (x == nullptr) continue;
      const DSL semaines = SemainesConsiderees & (EtatPlace(x->Etat) ? x->SemainesPlacees : x->DomaineSemaines);
      if (!semaines.EstVide()) places.emplace_back(s, semaines);
    }
  if (places.empty()) return -1;
  SauverPositionRessources();
  SauverPointeurCours();
  int32_t trouve = 0;
  // Counts down from the full number and stops at the first n for which at least one course has a
  // free week, so the result is the best figure among the courses. With 4 units, one course able
  // to take 1 and another 3, n = 4 fails and n = 3 is returned. If even 1 fails, the result is 0.
  for (int32_t n = unites; n >= 1 && trouve == 0; --n)
    for (const auto& [c, semaines] : places) {
      // The free-weeks search receives neither room nor course, so both tables must stand on the
      // right records first; the positions saved above are put back after the loop.
      if (!XiAllerA(TableRessources, salle) || !XiAllerA(TableCours, c)) continue;
      if (!SemainesLibresALaPlaceHors(true, semaines, n, liensIgnores).EstVide()) {
        trouve = n;
        break;
      }
    }
  RestaurerPointeurCours();
  RestaurerPositionRessources();
  return trouve;
}

int32_t NombreOccurrencesPossiblesPourNoeuds(uint32_t salle, const TNoeudRessource* premier) {
  const int32_t unites = UnitesDeLaSalle(salle);
  if (unites == 0) return 0;
  int32_t plusGrand = 0;
  for (int s = kPremiereSemaineDomaine; s <= kDerniereSemaineDomaine; ++s) {
    int32_t tenues = 0;
    // Each matching node holds one unit in the weeks it is present, whether it names the room
    // directly or belongs to it as a group. The busiest week decides: with 4 units, two nodes in
    // one week and three in another, 1 remains.
    for (const TNoeudRessource* p = premier; p != nullptr; p = p->Suivant)
      if (p->Genre == kGenreNoeudSalle && p->Ressource != 0 && (p->Ressource == salle || p->GroupeSalles == salle) &&
          p->SemainesPresence.Contient(s))
        ++tenues;
    plusGrand = std::max(plusGrand, tenues);
  }
  return unites - plusGrand;
}

int32_t NombreOccurrencesPossibles(uint32_t salle, uint8_t fenetre) {
  if (UnitesDeLaSalle(salle) == 0) return 0;
  if (fenetre == kChoixCreation)
    return NombreOccurrencesPossiblesPourNoeuds(salle, DescriptionEnEdition != nullptr ? DescriptionEnEdition->PremierNoeud
                                                                                      : nullptr);
  // Without a selection there is nothing to measure against, so the whole number of units is
  // offered.
  if (fenetre != kChoixFicheCours || DescriptionSelection == nullptr || DescriptionSelection->Cours.Nombre == 0)
    return UnitesDeLaSalle(salle);
  const EnsembleCardinaux& e = DescriptionSelection->Cours;
  const std::vector<uint32_t> cours(e.Valeurs, e.Valeurs + e.Nombre);
  // The room being replaced on one course frees the units it holds there.
  std::vector<uint32_t> ignores;
  if (!EtatOperations.ModeAjout && EtatOperations.RessourceRemplacee != 0 && cours.size() == 1)
    ignores = ListerRelationsRessourceCours(cours.front(), EtatOperations.RessourceRemplacee);
  return NombreOccurrencesPossiblesPourCours(salle, cours, ignores);
}

std::string TexteAvecNombre(std::string_view cle, int32_t nombre) {
  try {
    return TraduireFormat(cle, {nombre});
  } catch (const platform::EConvertError&) {
    return TraduireCle(cle);
  }
}

TReponseOccurrences OuvrirSaisieOccurrences(int32_t possibles) {
  TReponseOccurrences r;
  // A choice makes sense from two units up; 1, 0 and the -1 of an empty search are refused with
  // the same message.
  r.Acceptee = possibles >= 2;
  if (!r.Acceptee) r.Message = TraduireCle("EcrLibreImpossibleDInsererPlusDUneOccurence");
  return r;
}

TReponseOccurrences ValiderSaisieOccurrences(const std::string& texte, int32_t possibles) {
  std::string chiffres;
  for (char c : texte)
    if (!std::isspace(static_cast<unsigned char>(c))) chiffres += c;
  // The value stays 1 unless the whole text reads as an integer: an empty entry, "3x", "+3" or an
  // overflowing number all give 1. Blanks were removed everywhere, so "1 2" reads as 12, while
  // "-2" is read as such and refused below.
  int32_t valeur = 1;
  int32_t lu = 0;
  const auto [fin, erreur] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), lu);
  if (!chiffres.empty() && erreur == std::errc() && fin == chiffres.data() + chiffres.size()) valeur = lu;
  TReponseOccurrences r;
  r.Valeur = valeur;
  // Below one unit the room would be chosen and never put in: refused like too many.
  r.Acceptee = valeur >= 1 && valeur <= possibles;
  if (!r.Acceptee) {
    r.Message = TexteAvecNombre("EcrLibreVeuillezSaisirUneValeurCompriseEntre", possibles);
    r.Titre = TraduireCle("EcrLibreNbOccurenceTropEleve");
  }
  return r;
}

}  // namespace velcor::ecrans
