/*
 * Builds and runs the modal week editor, and decides when its buttons may be used. EditerPeriode
 * creates the window, has Initialiser fill it for the mode, checks the buttons once, runs it and
 * copies the answer out if it was accepted. While it is open, a change of weeks or of the check
 * box leads back to VerifierValidationPossible, which tries the change on the current course
 * without leaving the decision to the user. The current records of the course and resource tables
 * and DescriptionSelection supply texts and bounds, so they must be set on the right course before
 * the window opens.
 */
#include "screens/courses/SaisieDomaine.h"

#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>
#include <memory>

#include "courses/Cours.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Calendriers.h"
#include "controls/VclDialogue.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/ManipulationCours.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "screens/courses/DomaineCours.h"
#include "screens/courses/ModificationPeriodeCours.h"
#include "screens/courses/ModificationPeriodeLocale.h"
#include "shell/BarreSemaines.h"
#include "shell/EcranPrincipal.h"

namespace velcor::ecrans {

TFicheSaisieDomaine* FicheSaisieDomaine = nullptr;

namespace {

using D = TypeDomaineHebdomadaire;

QString T(const char* cle) { return platform::VersQString(Traduire(cle)); }

// The state is read after making sure that a record is current. States 1, 2 and 5 count as placed;
// the bounds of the number depend on this answer.
bool CoursCourantPlace() {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return false;
  const uint8_t e = TableCours->Etat;
  return e == 1 || e == 2 || e == 5;
}

constexpr int kLargeur = 900, kHauteurDomaines = 90;
// A key whose accented letter is followed by a hexadecimal digit, written in two pieces.
constexpr char kCleMinimumSeances[] = "SupConst,_qui_ne_peut_\xEAtre_inf\xE9rieur_\xE0" "10";

}  // namespace

// The rules go from the cheapest to the dearest, and the first that applies decides. In modes 2
// and 3 empty weeks refuse validation even if the course is made cumulable, which leaves the
// remove button as the way to accept. With weeks chosen, the cumulable box is enough by itself.
// Mode 4 merely needs one week and never calls the trial check.
EtatBoutonsSaisie BoutonsSaisieDomaine(const EntreesBoutonsSaisie& e) {
  EtatBoutonsSaisie r;
  r.Enlever = e.SemainesVides;
  r.Valider = false;
  if ((e.Mode == 2 || e.Mode == 3) && e.SemainesVides) return r;
  r.Valider = e.Cumulable;
  if (r.Valider) return r;
  if (e.Mode == 4) {
    r.Valider = !e.SemainesVides;
    return r;
  }
  // Results 0 and 1 enable validation, so an unchanged choice can be confirmed; 2 and 3 refuse it.
  // An unset check also refuses.
  r.Valider = e.Controle && e.Controle() < 2;
  return r;
}

// Creates the controls and connects them; texts, bounds and weeks come later from Initialiser,
// which must run before the window is shown. The controls are children of the dialog, which
// deletes them.
TFicheSaisieDomaine::TFicheSaisieDomaine(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FicheSaisieDomaine"));
  setWindowTitle(platform::VersQString("Edition de la p\xE9riode"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  resize(kLargeur, 330);
  LabelMessage = new QTextEdit(this);
  LabelMessage->setReadOnly(true);
  LabelMessage->setEnabled(false);
  LabelMessage->setFrameStyle(QFrame::NoFrame);
  // Disabled so that it takes no focus nor click, the explanation still reads as plain text.
  {
    QPalette p = LabelMessage->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::WindowText));
    p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Active, QPalette::Window));
    LabelMessage->setPalette(p);
  }
  LabelMessage->setGeometry(10, 8, kLargeur - 20, 90);
  DomaineEnSaisie = new controls::TObjetDomaine(this);
  DomaineEnSaisie->setObjectName(QStringLiteral("DomaineEnSaisie"));
  DomaineEnSaisie->SetOptionDomaine(controls::OdEdition);
  DomaineEnSaisie->SetNombreDomaines(1);
  DomaineEnSaisie->SetSur1Chiffre(true);
  DomaineEnSaisie->SetAfficherTotal(true);
  DomaineEnSaisie->SetCellHint(true);
  DomaineEnSaisie->SetCouleurFondMois(8454143);
  DomaineEnSaisie->SetLeftDomaines(140);
  DomaineEnSaisie->SetLibelleDomaines({"P\xE9riode"});
  DomaineEnSaisie->setGeometry(10, 104, kLargeur - 20, kHauteurDomaines);
  CheckBoxRendreCumulable = new QCheckBox(this);
  CheckBoxRendreCumulable->setText(T("EcrSaisieDomaineRendreCumulable"));
  LabelAide = new QLabel(this);
  Label1 = new QLabel(this);
  Label1->setText(T("EcrSaisieDomaineCliquezSurAnnuler"));
  BoutonAnnuler = new QPushButton(T("SupConstAnnuler1"), this);
  BtnEnlever = new QPushButton(this);
  BoutonValider = new QPushButton(T("SupConstValider1"), this);
  BoutonValider->setDefault(true);
  QObject::connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { reject(); });
  QObject::connect(BoutonValider, &QPushButton::clicked, this, [this] { accept(); });
  // Removal closes the dialog with the same Accepted result as validation. The mark set before
  // accept() is what lets the caller tell the two apart through Suppression().
  QObject::connect(BtnEnlever, &QPushButton::clicked, this, [this] {
    suppression_ = 1;
    accept();
  });
  QObject::connect(CheckBoxRendreCumulable, &QCheckBox::clicked, this, [this] { VerifierValidationPossible(); });

  DomaineEnSaisie->SurPreModificationDomaine = [this](controls::TObjetDomaine*, int) {
    BoutonValider->setDefault(false);
  };
  // In mode 3 the number is the count of chosen weeks, so it is handed over again after a change:
  // weeks 3, 4 and 7 give 3. The buttons are checked after that, since the trial may read the
  // number.
  DomaineEnSaisie->SurPostModificationDomaine = [this](controls::TObjetDomaine*, int) {
    controls::TCustomDomaine* d = DomaineEnSaisie->GetDomaine(1);
    if (mode_ == 3 && d) d->SetValeur(TMethodesDomaine::NombreSemaines(d->Domaine()));
    VerifierValidationPossible();
  };
  DomaineEnSaisie->SurAccederInfoFantome = [](controls::TObjetDomaine*, int, int semaine) {
    return TexteSemaine(semaine);
  };
  DomaineEnSaisie->SurSaisieValeurHorsInterval = [this](controls::TObjetDomaine*, int n) {
    controls::TCustomDomaine* d = DomaineEnSaisie->GetDomaine(n);
    controls::TCustomDomaine* premier = DomaineEnSaisie->GetDomaine(1);
    if (d && premier && d->Valeur() > premier->ValeurMinimale() && CoursCourantPlace())
      controls::OrzMessageDlg(true,
                              Traduire("EcrSaisieDomainePasDeValeurInf\xE9rieureA") + " " +
                                  std::to_string(premier->ValeurMinimale()) + ".",
                              std::string(), controls::GM_Information, controls::mdbOk);
  };
  // The flag covers the whole life of the object, from here to the destructor, and not just the
  // time the window is on screen.
  shell::SaisieDomaineOuverte = true;
}

TFicheSaisieDomaine::~TFicheSaisieDomaine() { shell::SaisieDomaineOuverte = false; }

// Works in an order that matters: the texts for the mode, then the number of rows, then the
// editor's weeks and bounds, and last the layout, which depends on the height and visibility set
// before it. The unnamed parameter has no effect here; EditerPeriode uses its own copy when it
// reads the answer. A null source is accepted and leaves the editor's own marks and colours.
void TFicheSaisieDomaine::Initialiser(uint8_t mode, bool, bool masquerEnlever, bool diagnostic, const D& bloquantes,
                                      const D& autresMotifs, const D& feriees, const D& semaines, int32_t valeur,
                                      controls::TCustomDomaine* source) {
  DomaineEnSaisie->SetLibelleDomaines({});
  mode_ = mode;
  std::string texte, titre;
  const TDescriptionCours* description = DescriptionSelection;
  std::string libelle;
  if (mode == 2) {
    titre = Traduire("EcrSaisieDomaineTitreMonoPotentiel");
    DomaineEnSaisie->SetLeftDomaines(120);
    texte = Traduire("EcrSaisieDomaineInfo2");
    // The lessons already placed are quoted as the minimum; with none, or without a description,
    // the sentence is left out.
    const uint32_t minimum = description ? description->Recapitulatif.SeancesPlacees : 0;
    if (minimum != 0)
      texte += Traduire(kCleMinimumSeances) + " " + std::to_string(minimum) + ",";
    texte += " " + Traduire("EcrSaisieDomaineInfo5");
    if (TableCours && XiNumeroCourant(TableCours) != 0 && TableCours->Genre == kGenreFraction)
      texte += " " + Traduire("EcrSaisieDomaineDuCoursPere");
    texte += " " + Traduire("EcrSaisieDomaineInfo5bis");
    LabelAide->setText(T(valeur != 0 ? "EcrSaisieDomaineLabelAide2bis" : "EcrSaisieDomaineLabelAide2"));
    libelle = Traduire("SupConstPotentiel1");
    CheckBoxRendreCumulable->setVisible(true);
  } else if (mode == 3) {
    DomaineEnSaisie->SetLeftDomaines(110);
    // With weeks to start from, the text quotes the maximum number of lessons and the course may
    // be made cumulable. With no weeks, neither the limit nor the box is offered.
    if (!semaines.EstVide()) {
      titre = Traduire("EcrSaisieDomaineEditionPeriodeDUnCours");
      const uint32_t maximum = description ? description->Recapitulatif.SeancesMax : 0;
      texte = Traduire("EcrSaisieDomaineInfo20") + " " + std::to_string(maximum) + ". " +
              Traduire("SupConstPour_d\xE9passer_cette_limite,_vous_devez_r9") + " " +
              Traduire("SupConstAugmenter_le_nombre_de_semaines_potentie5");
      CheckBoxRendreCumulable->setVisible(true);
    } else {
      titre = Traduire("EcrSaisieDomaineTitreMonoCours2");
      texte = Traduire("EcrSaisieDomaineInfo28");
      CheckBoxRendreCumulable->setVisible(false);
    }
    LabelAide->setText(T("EcrSaisieDomaineInfo30"));
    libelle = Traduire("SupConstP\xE9riode2");
  } else {
    // The name comes from the current resource record; genre 0 uses the teacher's full name, other
    // genres the plain resource name. Without a current record it stays empty.
    std::string nom;
    if (TableRessources && XiNumeroCourant(TableRessources) != 0)
      nom = TableRessources->Genre == 0 ? NomCompletEnseignant(true, true) : NomRessource(XiNumeroCourant(TableRessources));
    titre = Traduire("EcrSaisieDomaineTitreRessource") + " " + nom;
    texte = Traduire("EcrSaisieDomaineInfo31") + " " + Traduire("EcrSaisieDomaineInfo32");
    LabelAide->setText(T("EcrSaisieDomaineLabelAide3"));
    libelle = nom;
    suppression_ = 0;
    CheckBoxRendreCumulable->setVisible(false);
  }
  std::vector<std::string> libelles{libelle};
  // The diagnostic adds a second row, whose label must follow the first because labels are matched
  // to rows by order.
  if (diagnostic) {
    texte += "\r\n" + Traduire("EcrSaisieDomaineInfo34");
    libelles.push_back(Traduire("EcrSaisieDomaineDiagnostic"));
  }
  // masquerEnlever counts in mode 4 alone; in the other modes the remove button is shown and
  // speaks of the course instead of the resource.
  if (mode == 4) {
    texte += "\r\n" + Traduire("EcrSaisieDomaineInfo33");
    BtnEnlever->setVisible(!masquerEnlever);
    BtnEnlever->setText(T("EcrSaisieDomaineEnleverRessource"));
  } else {
    BtnEnlever->setVisible(true);
    BtnEnlever->setText(T("EcrSaisieDomaineEnleverCours"));
  }
  setWindowTitle(platform::VersQString(titre));
  LabelMessage->setPlainText(platform::VersQString(texte));
  platform::Police police = DomaineEnSaisie->Font();
  police.Gras = false;
  DomaineEnSaisie->SetFont(police);
  // The second row must exist before its label is set and before GetDomaine(2) is used below. The
  // taller editor, 110 instead of 90, is what DisposerBoutons then measures.
  if (diagnostic) {
    DomaineEnSaisie->SetNombreDomaines(2);
    DomaineEnSaisie->setFixedHeight(kHauteurDomaines + 20);
  }
  DomaineEnSaisie->SetLibelleDomaines(libelles);

  controls::TCustomDomaine* un = DomaineEnSaisie->GetDomaine(1);
  // The editor takes over the active weeks, the marks, the locked weeks and the colour of the bar
  // the user was working in, so that both show the same picture.
  if (source) {
    un->SetDomaineActif(source->DomaineActif());
    un->SetSemainesHachurees(source->Etat().SemainesHachurees);
    un->SetDomaineDeFond(source->Etat().DomaineDeFond);
    un->SetSemainesVerrouillees(source->Etat().SemainesVerrouillees);
    un->SetCouleurSelection(source->CouleurSelection());
  }
  un->SetEditionValeur(mode != 4);
  // A placed course implies a current record, so the table is not null when the number of lessons
  // is read. Without a current course the number is 0.
  const bool place = CoursCourantPlace();
  const int32_t seances = place || (TableCours && XiNumeroCourant(TableCours) != 0)
                              ? static_cast<int32_t>(TableCours->NombreSemaines)
                              : 0;
  // Mode 3 pins both bounds to valeur. For a placed course the minimum is its present number of
  // lessons; in mode 2 with valeur 0 the maximum is the same, so a course of 12 lessons has the
  // bounds 12 and 12. Otherwise the maximum is the source's, or -1 without a source. A course that
  // is not placed copies both bounds from the source.
  if (mode != 4) {
    if (mode == 3) {
      un->SetValeurMinimale(valeur);
      un->SetValeurMaximale(valeur);
    } else if (place) {
      un->SetValeurMinimale(seances);
      un->SetValeurMaximale(mode == 2 && valeur == 0 ? seances : (source ? source->ValeurMaximale() : -1));
    } else if (source) {
      un->SetValeurMinimale(source->ValeurMinimale());
      un->SetValeurMaximale(source->ValeurMaximale());
    }
  }
  // Outside mode 3 a valeur of 0 means that the course's own number is used: for a course of 12
  // lessons, 0 gives 12 and 8 gives 8.
  un->SetDomaine(semaines);
  // Bounds first, then the number: a number set before its bounds would be clipped to the old ones.
  un->SetValeur(mode == 3 ? TMethodesDomaine::NombreSemaines(semaines) : valeur != 0 ? valeur : seances);
  // The second row explains the refusal: its active domain is empty, and it carries the holidays,
  // the other reasons and the blocking weeks as separate marks. The background marks repeat those
  // of the first row so that the two can be compared week by week.
  if (diagnostic) {
    controls::TCustomDomaine* deux = DomaineEnSaisie->GetDomaine(2);
    deux->SetDomaineActif(kDomaineVide);
    if (source) {
      deux->SetSemainesHachurees(source->Etat().SemainesHachurees);
      deux->SetDomaineDeFond(source->Etat().DomaineDeFond);
      deux->SetSemainesVerrouillees(source->Etat().SemainesVerrouillees);
    }
    deux->SetSemainesFeriees(feriees);
    deux->SetSemainesCroixSouples(autresMotifs);
    deux->SetSemainesCroix(bloquantes);
    deux->SetFeriesSurCroixSouples(
        !(shell::CrochetsPrincipal.FeriesSansCroixSouples()));
  }
  DisposerBoutons();
}

// Everything is placed from the bottom of the editor, so this must run after its height is final.
// With one row the check box is at 202, the buttons at 272 and the window is 312 high; the
// diagnostic row moves all three down by 20.
void TFicheSaisieDomaine::DisposerBoutons() {
  const int y = DomaineEnSaisie->y() + DomaineEnSaisie->height() + 8;
  CheckBoxRendreCumulable->setGeometry(10, y, 400, 22);
  LabelAide->setGeometry(10, y + 26, 600, 18);
  Label1->setGeometry(10, y + 44, 600, 18);
  const int yb = y + 70;
  BoutonValider->setGeometry(kLargeur - 130, yb, 120, 28);
  BtnEnlever->setGeometry(BoutonValider->x() - 10 - 200, yb, 200, 28);
  // isVisibleTo is used because the window is not shown yet and isVisible would answer false.
  // Cancel stands at 430 beside the remove button, or at 640 beside the validation button when the
  // former is hidden.
  QWidget* voisin = BtnEnlever->isVisibleTo(this) ? static_cast<QWidget*>(BtnEnlever) : BoutonValider;
  BoutonAnnuler->setGeometry(voisin->x() - 10 - 120, yb, 120, 28);
  resize(kLargeur, yb + 40);
}

// Gathers the window's state for BoutonsSaisieDomaine and applies its answer to the two buttons.
// It must run once before the window opens, then after each change that can alter the answer.
void TFicheSaisieDomaine::VerifierValidationPossible() {
  controls::TCustomDomaine* un = DomaineEnSaisie->GetDomaine(1);
  const D semaines = un->Domaine();
  EntreesBoutonsSaisie e;
  e.Mode = mode_;
  e.SemainesVides = semaines.EstVide();
  // A hidden box counts as unchecked, so it cannot open validation in a mode that does not offer
  // it.
  e.Cumulable = CheckBoxRendreCumulable->isVisibleTo(this) && CheckBoxRendreCumulable->isChecked();
  // The closure refers to local variables, which is sound because it is called, if at all, before
  // this method returns. Without a current course it answers 2, a refusal.
  e.Controle = [this, &semaines, un]() -> uint8_t {
    if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return 2;
    ModificationPeriode m;
    // The change is expressed as weeks added and weeks removed. If the course has weeks 1, 2 and 3
    // and the user chose 2, 3 and 4, the added set is 4 and the removed set is 1. Mode 2 compares
    // with the course's week domain and adds the number; mode 3 compares with its placed weeks.
    if (mode_ == 2) {
      m.AjoutDomaine = semaines - TableCours->DomaineSemaines;
      m.RetraitDomaine = TableCours->DomaineSemaines - semaines;
      m.NombreSemaines = un->Valeur();
    } else {
      m.AjoutPlacees = semaines - TableCours->SemainesPlacees;
      m.RetraitPlacees = TableCours->SemainesPlacees - semaines;
    }
    // The mask starts with bits 1 and 5 and loses those found in EtatsCoursProteges: if bit 1 is
    // protected, 0x20 remains.
    m.EtatsVerrouillesModifiables = static_cast<uint8_t>(0x22u & ~EtatsCoursProteges);
    return TesterModificationPeriode(m, false);
  };
  const EtatBoutonsSaisie r = BoutonsSaisieDomaine(e);
  BtnEnlever->setEnabled(r.Enlever);
  BoutonValider->setEnabled(r.Valider);
}

void TFicheSaisieDomaine::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  controls::TCustomDomaine* un = DomaineEnSaisie->GetDomaine(1);
  un->SetOptions(un->Options() | controls::EnsembleOption(controls::Ocd_Nombres));
  platform::Police gras = DomaineEnSaisie->FontNombres();
  gras.Gras = true;
  un->SetFontNombres(gras);
  PreparerCalendriersDomaine(DomaineEnSaisie);
  DomaineEnSaisie->SetItemIndexDomaines(1);
  // The call is queued so that it runs once this event is over and control is back in the event
  // loop; a hook may then close the dialog. With the window as context, a call still waiting is
  // dropped if the window is destroyed.
  if (SurFicheSaisieDomaineMontree) QMetaObject::invokeMethod(this, [this] { SurFicheSaisieDomaineMontree(*this); }, Qt::QueuedConnection);
}

bool EditerPeriode(uint8_t mode, bool avecValeur, controls::TCustomDomaine* source, bool& cumulable, bool& suppression,
                   bool masquerEnlever, bool diagnostic, const D& bloquantes, const D& autresMotifs, const D& feriees,
                   D& semaines, int32_t& valeur) {
  QWidget* proprietaire = shell::EcranPrincipal;
  auto fiche = std::make_unique<TFicheSaisieDomaine>(proprietaire);
  // The global pointer does not own the window. It is cleared before the return, and so before
  // unique_ptr deletes the dialog.
  FicheSaisieDomaine = fiche.get();
  fiche->Initialiser(mode, avecValeur, masquerEnlever, diagnostic, bloquantes, autresMotifs, feriees, semaines, valeur,
                     source);
  fiche->VerifierValidationPossible();
  const bool ok = fiche->exec() == QDialog::Accepted;
  // The weeks and the number are copied out even if the remove button closed the window, so the
  // caller must look at suppression before applying them. Without avecValeur, valeur and cumulable
  // keep what they held.
  if (ok) {
    controls::TCustomDomaine* un = fiche->DomaineEnSaisie->GetDomaine(1);
    semaines = un->Domaine();
    if (avecValeur) {
      valeur = un->Valeur();
      cumulable = fiche->CheckBoxRendreCumulable->isChecked();
    }
    suppression = fiche->Suppression();
  }
  FicheSaisieDomaine = nullptr;
  return ok;
}

}  // namespace velcor::ecrans
