#pragma once
// The page layout mock-up of the print dialogs: a panel that draws a small picture of the printed
// sheet, portrait or landscape, scaled into the panel: the margins as dotted lines, the header and
// footer texts, and a grid of miniature timetables (or of planning cells) repeated across and down
// as the print puts them on one sheet. It reads no data: the labels are given to it and the courses
// are four fixed samples. Every setter stores its value and repaints only when it changed.
//
// Sizes are millimetres; `Echelle` is panel pixels per millimetre. A sheet side, or a count of
// miniatures, of 0 or less gives an empty panel (nothing to scale).

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Canevas.h"

namespace velcor::rapports {

enum class TFormat { Portrait, Paysage };
enum class TOrientation { Abscisse, Ordonnee };
enum class TTypeDessin { EmploiDuTemps, Planning, Liste, ListeORZ };
enum class TypeCouleurCoursPrevi {
  PreviCouleurSans,
  PreviCouleurFondSite,
  PreviCouleurTexteSite,
  PreviCouleurFondMatiere,
  PreviCouleurTexteMatiere,
  PreviCouleurFondUni
};
enum class TypeAffichageHorairesPrevi { PreviHorairesSurGrille, PreviHorairesDansCours, PreviHorairesParSequence };

class TVisualisation : public QWidget {
 public:
  explicit TVisualisation(QWidget* parent = nullptr);

  // Properties: read as fields are read, set through the setters.
  int HauteurPage() const { return hauteurPage_; }
  int LargeurPage() const { return largeurPage_; }
  void SetHauteurPage(int v) { Fixer(hauteurPage_, v); }
  void SetLargeurPage(int v) { Fixer(largeurPage_, v); }
  int MargeGauche() const { return margeGauche_; }
  int MargeDroite() const { return margeDroite_; }
  int MargeBas() const { return margeBas_; }
  int MargeHaut() const { return margeHaut_; }
  void SetMargeGauche(int v) { Fixer(margeGauche_, v); }
  void SetMargeDroite(int v) { Fixer(margeDroite_, v); }
  void SetMargeBas(int v) { Fixer(margeBas_, v); }
  void SetMargeHaut(int v) { Fixer(margeHaut_, v); }
  int NombreX() const { return nombreX_; }
  int NombreY() const { return nombreY_; }
  // 0 is ignored.
  void SetNombreX(int v) {
    if (v != 0) Fixer(nombreX_, v);
  }
  void SetNombreY(int v) {
    if (v != 0) Fixer(nombreY_, v);
  }
  int NombreRessources() const { return nombreRessources_; }
  void SetNombreRessources(int v) { Fixer(nombreRessources_, v); }
  bool PiedDePage() const { return piedDePage_; }
  void SetPiedDePage(bool v) { Fixer(piedDePage_, v); }
  platform::TColor CouleurFond() const { return couleurFond_; }
  platform::TColor CouleurMarge() const { return couleurMarge_; }
  platform::TColor CouleurFont() const { return couleurFont_; }
  platform::TColor CouleurDemiPension() const { return couleurDemiPension_; }
  void SetCouleurFond(platform::TColor v) { Fixer(couleurFond_, v); }
  void SetCouleurMarge(platform::TColor v) { Fixer(couleurMarge_, v); }
  void SetCouleurFont(platform::TColor v) { Fixer(couleurFont_, v); }
  // Stored without repaint.
  void SetCouleurDemiPension(platform::TColor v) { couleurDemiPension_ = v; }
  TFormat Format() const { return format_; }
  void SetFormat(TFormat v) { Fixer(format_, v); }
  TOrientation Orientation() const { return orientation_; }
  void SetOrientation(TOrientation v) { Fixer(orientation_, v); }
  TTypeDessin TypeDessin() const { return typeDessin_; }
  void SetTypeDessin(TTypeDessin v) { Fixer(typeDessin_, v); }
  const std::vector<std::string>& Items1() const { return items1_; }
  const std::vector<std::string>& Items2() const { return items2_; }
  void SetItems1(const std::vector<std::string>& v) { Fixer(items1_, v); }
  void SetItems2(const std::vector<std::string>& v) { Fixer(items2_, v); }
  const std::string& LibellePiedDePage() const { return libellePiedDePage_; }
  void SetLibellePiedDePage(const std::string& v) { Fixer(libellePiedDePage_, v); }
  bool AfficheLaDate() const { return afficheLaDate_; }
  bool AfficheLeNumeroPage() const { return afficheLeNumeroPage_; }
  bool AfficheNomDeLabase() const { return afficheNomDeLabase_; }
  bool AfficheNomEtablissement() const { return afficheNomEtablissement_; }
  void SetAfficheLaDate(bool v) { Fixer(afficheLaDate_, v); }
  void SetAfficheLeNumeroPage(bool v) { Fixer(afficheLeNumeroPage_, v); }
  void SetAfficheNomDeLabase(bool v) { Fixer(afficheNomDeLabase_, v); }
  void SetAfficheNomEtablissement(bool v) { Fixer(afficheNomEtablissement_, v); }
  bool AfficheQuadrillage() const { return afficheQuadrillage_; }
  void SetAfficheQuadrillage(bool v) { Fixer(afficheQuadrillage_, v); }
  TypeCouleurCoursPrevi CouleurCoursTemoin() const { return couleurCoursTemoin_; }
  void SetCouleurCoursTemoin(TypeCouleurCoursPrevi v) { Fixer(couleurCoursTemoin_, v); }
  bool AfficheDemiPension() const { return afficheDemiPension_; }
  bool AfficheContourJours() const { return afficheContourJours_; }
  bool AfficheContourHoraires() const { return afficheContourHoraires_; }
  bool AfficheRecreationMatin() const { return afficheRecreationMatin_; }
  bool AfficheRecreationSoir() const { return afficheRecreationSoir_; }
  void SetAfficheDemiPension(bool v) { Fixer(afficheDemiPension_, v); }
  void SetAfficheContourJours(bool v) { Fixer(afficheContourJours_, v); }
  void SetAfficheContourHoraires(bool v) { Fixer(afficheContourHoraires_, v); }
  void SetAfficheRecreationMatin(bool v) { Fixer(afficheRecreationMatin_, v); }
  void SetAfficheRecreationSoir(bool v) { Fixer(afficheRecreationSoir_, v); }
  const std::string& CommentaireTitre() const { return commentaireTitre_; }
  void SetCommentaireTitre(const std::string& v) { Fixer(commentaireTitre_, v); }
  TypeAffichageHorairesPrevi HorairesAffiches() const { return horairesAffiches_; }
  void SetHorairesAffiches(TypeAffichageHorairesPrevi v) { Fixer(horairesAffiches_, v); }
  bool ColorierUneLigneSurDeux() const { return colorierUneLigneSurDeux_; }
  void SetColorierUneLigneSurDeux(bool v) { Fixer(colorierUneLigneSurDeux_, v); }
  platform::TColor CouleurFondUni() const { return couleurFondUni_; }
  // Stored without repaint.
  void SetCouleurFondUni(platform::TColor v) { couleurFondUni_ = v; }

  std::function<void(TVisualisation* sender)> OnPaint;

  // Computed at every drawing.
  double Echelle() const { return echelle_; }
  const platform::TRect& RectPage() const { return rectPage_; }

  // Draws the whole picture on a canvas of the panel's size (what the paint does).
  void Dessiner(platform::Canevas& c);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  template <class T>
  void Fixer(T& champ, const T& valeur) {
    if (champ == valeur) return;
    champ = valeur;
    update();
  }

  struct Bords {
    int Gauche, Droite, Haut, Bas;
  };
  void AjusterPage(platform::Canevas& c);
  Bords BordsInterieurs() const;
  void DessinerMarges(platform::Canevas& c);
  void DessinerEmploiDuTemps(platform::Canevas& c);
  void DessinerGrille(platform::Canevas& c, int x, int y, int largeur, int hauteur);
  void DessinerCoursTemoin(platform::Canevas& c, const platform::TRect& r, platform::TColor couleur);
  void DessinerPlanning(platform::Canevas& c);
  // The sheet and its margins, the pen and font of the texts; answers the inner edges.
  Bords PreparerPage(platform::Canevas& c, int largeurPlume);
  static void Trait(platform::Canevas& c, int x, int y, int dx, int dy, platform::TColor couleur);

  int hauteurPage_ = 297, largeurPage_ = 210;
  int margeGauche_ = 0, margeDroite_ = 0, margeBas_ = 0, margeHaut_ = 0;
  int nombreX_ = 1, nombreY_ = 1, nombreRessources_ = 0;
  bool piedDePage_ = false;
  platform::TColor couleurFond_ = platform::clWhite, couleurMarge_ = platform::clRed, couleurFont_ = platform::clNavy;
  platform::TColor couleurDemiPension_ = platform::clLime;
  TFormat format_ = TFormat::Portrait;
  TOrientation orientation_ = TOrientation::Abscisse;
  TTypeDessin typeDessin_ = TTypeDessin::EmploiDuTemps;
  std::vector<std::string> items1_, items2_;
  std::string libellePiedDePage_;
  bool afficheLaDate_ = false, afficheLeNumeroPage_ = false, afficheNomDeLabase_ = false, afficheNomEtablissement_ = false;
  bool afficheQuadrillage_ = false;
  TypeCouleurCoursPrevi couleurCoursTemoin_ = TypeCouleurCoursPrevi::PreviCouleurSans;
  bool afficheDemiPension_ = false, afficheContourJours_ = false, afficheContourHoraires_ = false;
  bool afficheRecreationMatin_ = false, afficheRecreationSoir_ = false;
  std::string commentaireTitre_;
  TypeAffichageHorairesPrevi horairesAffiches_ = TypeAffichageHorairesPrevi::PreviHorairesSurGrille;
  bool colorierUneLigneSurDeux_ = false;
  platform::TColor couleurFondUni_ = platform::RGB(255, 255, 128);  // $80FFFF: light yellow

  double echelle_ = 0;
  platform::TRect rectPage_;
};

}  // namespace velcor::rapports
