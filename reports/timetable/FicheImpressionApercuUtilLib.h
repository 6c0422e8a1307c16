#pragma once
// "Pages à imprimer": the small dialog of the print preview that chooses the pages to print (all,
// the current one, a range) and the number of copies. It works on a `TDocumentImprime` it owns;
// the preview fills it before showing the dialog and reads it afterwards, however it was closed.
// An entry that is not a whole number is refused with the "Saisie invalide" message and the
// document keeps its value.

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

#include "controls/FicheModale.h"
#include "controls/OrzSpeedButton.h"

class QGroupBox;

namespace velcor::rapports {

struct TDocumentImprime {
  int32_t NombrePages = 0;
  int32_t PremierePage = 0;
  int32_t DernierePage = 0;
  int32_t PageCourante = 0;
  int32_t NbCopies = 0;
};

// The class library's refusal of an entry that is not a whole number: a message titled "Saisie
// invalide" made of the text, " : " and the expected kind, then the focus back to the edit.
void SignalerSaisieInvalide(QLineEdit* edit);
// The whole number a text holds, blanks and tabs allowed around it; false when it holds none.
bool LireEntier(const std::string& texte, int32_t& valeur);

class TFicheApercuImpressionUtil : public controls::TFicheModale {
 public:
  explicit TFicheApercuImpressionUtil(QWidget* parent = nullptr);
  ~TFicheApercuImpressionUtil() override;

  TDocumentImprime& Document() { return *document_; }

  QGroupBox* GroupBoxSelectionPage;
  QRadioButton* RadioBoutonToutesLesPages;
  QRadioButton* RadioBoutonPageEnCours;
  QRadioButton* RadioBoutonPagesChoisies;
  QLineEdit* EditPremierePageImp;
  QLabel* LabelA;
  QLineEdit* EditDernierePageImp;
  QLabel* LabelNombreCopies;
  QLineEdit* EditNombreCopies;
  controls::TOrzSpeedButton* BoutonFermer;

  void RadioBoutonToutesLesPagesClick();
  void RadioBoutonPageEnCoursClick();
  void RadioBoutonPagesChoisiesClick();
  void EditPremierePageImpExit();
  void EditDernierePageImpExit();
  void EditNombreCopiesChange();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  std::unique_ptr<TDocumentImprime> document_;
};

}  // namespace velcor::rapports
