#pragma once
// The student lists of the groups (print number 31300, shared with the diplomas' screen of
// EcrImpDiplomeEleve.h, whose options it shows): the groups and, when the groups list shows them,
// their components as elements, a groups column after the birth date, the group's title in bold
// (a class's bold italic, a part's or option's italic), one blank row after each list and one for
// an element without student.

#include "reports/resources/EcrImpDiplomeEleve.h"

namespace velcor::ressources {

class TFicheImpGroupeEleve : public TFicheImpDiplomeEleve {
 public:
  TFicheImpGroupeEleve() : TFicheImpDiplomeEleve(true) {}
  const char* CleTitreFenetre() const override { return "EcrImpDiplomeEleveTitreFenetre"; }
  bool Groupes() const override { return true; }
  bool AvecComposantes() const override;
  void FormCreate() override;
  void DonnerNombres() override;
  std::vector<uint32_t> ElementsAImprimer() override;
  std::string LegendeUneListe() const override;
  std::array<std::string, 3> TextesDetail() const override;
  void CheckBoxUneListeParGroupeClick(bool coche) { CheckBoxUneListeParDiplomeClick(coche); }
};

// Opens the groups' student lists.
bool ImprimerGroupeEleve(bool requeteSeule);

}  // namespace velcor::ressources
