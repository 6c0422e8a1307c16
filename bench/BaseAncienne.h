#pragma once
// What the older print path's benchmarks share: a base of teachers' weeks (four courses of two
// slots a day with a class and a room, the third of the day on weeks 1-26 beside another on weeks
// 27-52 a slot later, in two lanes), and a recorded drawing call drawn again as it was recorded,
// with no fitting (the baselines).
#include <vector>

#include "BaseBench.h"
#include "MatieresBench.h"
#include "courses/ModulesCours.h"
#include "data/base/ParametresBase.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "reports/legacy/OrzPrinter.h"

namespace velcor::bench {

struct BaseAncienne {
  std::vector<uint32_t> Enseignants, Classes, Salles;
};

// `enseignants` teachers over `jours` days of 20 slots, 50 classes and `salles` rooms; each room
// holds the courses its rank gives.
inline BaseAncienne PreparerBaseAncienne(int enseignants, int jours, int salles = 50) {
  ::bench::Demarrer(DemarrageCours);
  ::bench::PreparerBaseVide(jours, 20);
  ParametresDeLaBase().SetPremiereDate(45901);  // Monday 1 September 2025
  const std::vector<uint32_t> matieres = MatieresVisibles(8);
  BaseAncienne b;
  for (int r = 1; r <= enseignants; ++r) b.Enseignants.push_back(::bench::Ressource(kGenreEnseignant, r));
  for (int r = 1; r <= 50; ++r) b.Classes.push_back(::bench::Ressource(kGenreClasse, 1000 + r));
  for (int r = 1; r <= salles; ++r) b.Salles.push_back(::bench::Ressource(kGenreSalle, 2000 + r));
  int32_t lien = 0, numero = 0;
  const auto cours = [&](int t, int place, int de, int a) {
    TypeCours c;
    ValeursParDefautCours(c);
    c.Identifiant = 102 * ++numero;
    c.Etat = kEtatPlace;
    c.Duree = 2;
    c.Place = static_cast<uint32_t>(place);
    c.SemainesPlacees.Inclure(de, a);
    c.DomaineSemaines = c.SemainesPlacees;
    c.Matiere = matieres[static_cast<std::size_t>(numero % 8)];
    const uint32_t ressources[3] = {b.Enseignants[static_cast<std::size_t>(t)], b.Classes[static_cast<std::size_t>((t + place) % 50)],
                                    b.Salles[static_cast<std::size_t>((t * 7 + place) % salles)]};
    ::bench::InsererCours(c, ressources, {kGenreEnseignant, kGenreClasse, kGenreSalle}, lien);
  };
  for (int t = 0; t < enseignants; ++t)
    for (int d = 0; d < jours; ++d)
      for (int k : {0, 4, 8, 12}) {
        cours(t, d * 20 + k, 1, k == 8 ? 26 : 52);
        if (k == 8) cours(t, d * 20 + k + 1, 27, 52);
      }
  return b;
}

// The recorded call drawn again at the height and brush it was drawn with.
inline void RejouerAppel(const rapports::ancien::TAppelDessin& a) {
  rapports::ancien::TOrzCanvasDestination& d = rapports::ancien::OrzCanvasDestination();
  platform::Canevas& c = rapports::ancien::OrzPrinter().Canvas();
  c.Font.Hauteur = a.HauteurPolice;
  c.Brush.Couleur = a.CouleurPinceau;
  const std::vector<int>& v = a.Valeurs;
  if (a.Appel == "TexteEn") d.TexteEn(v[0], v[1], a.Texte);
  else if (a.Appel == "TexteDansRect") d.TexteDansRect({v[0], v[1], v[2], v[3]}, v[4], v[5], a.Angle, a.Format, a.Texte);
  else if (a.Appel == "DeplacerVers") d.DeplacerVers(v[0], v[1]);
  else if (a.Appel == "TracerVers") d.TracerVers(v[0], v[1]);
  else if (a.Appel == "RemplirRect") d.RemplirRect({v[0], v[1], v[2], v[3]});
  else if (a.Appel == "Rectangle") d.Rectangle(v[0], v[1], v[2], v[3]);
  else if (a.Appel == "Quadrilatere") d.Quadrilatere({v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, {v[6], v[7]});
  else if (a.Appel == "Triangle") d.Triangle({v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]});
}

}  // namespace velcor::bench
