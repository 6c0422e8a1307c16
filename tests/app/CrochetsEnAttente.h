#pragma once
// The hooks the program still leaves unset because the unit that fills them is not built yet,
// each with that owner as its declaration names it. The list only shrinks: the unit that fills a
// hook removes its line in the same commit, and the wiring test fails on any other unset hook.

struct CrochetEnAttente {
  const char* nom;
  const char* proprietaire;
};

inline constexpr CrochetEnAttente kCrochetsEnAttente[] = {
// data/base/ParametresBase
    {"ServicesRessources.ApportProfesseurParDefaut", "data/base/ParametresBase"},
    {"ServicesRessources.EffectifClasseParDefaut", "data/base/ParametresBase"},
    {"ServicesRessources.EffectifSalleParDefaut", "data/base/ParametresBase"},
    {"ServicesRessources.GestionEffectif", "data/base/ParametresBase"},
    {"ServicesRessources.GestionParEleves", "data/base/ParametresBase"},
    {"ServicesRessources.MinimumT3HeuresSupplementaires", "data/base/ParametresBase"},
    {"ServicesRessources.NombreMoisParDefaut", "data/base/ParametresBase"},
    {"ServicesRessources.VarianteCFA", "data/base/ParametresBase"},
// data/tables/Sites
    {"ServicesRessources.NumeroSite", "data/tables/Sites"},
    {"ServicesRessources.SiteDuNumero", "data/tables/Sites"},
    {"ServicesRessources.SiteParDefautOuAucun", "data/tables/Sites"},
// data/tables/Statuts
    {"ServicesRessources.LireStatut", "data/tables/Statuts"},
    {"ServicesRessources.StatutDeRatioProche", "data/tables/Statuts"},
    {"ServicesRessources.StatutParDefaut", "data/tables/Statuts"},
// screens/admin/BrancherClient
    {"AfficherMessageFichiers", "screens/admin/BrancherClient"},
// services/calcul
    {"ServicesRessources.CalculerTotauxRessourceCourante", "services/calcul"},
};
