#pragma once
// The publication folder and what each published page needs: the names of its image, image page
// and parameter file, the GIF written where the report engine renders it, the image page with the
// page's footnotes, the XML parameter file that remembers how the timetable was published (rewritten
// after every page, so that it always lists the images written so far), the deletion of a published
// timetable, the counts of timetables the base's changes made stale, the root page's version and
// the copy of a publication to a new root.
//
// Layout, R the root folder and K a kind folder ("enseignants", "diplomes", "salles"):
//   R: the root page, "_bandeau" + X, K + X per kind published (X the root page's extension);
//   R/K: "_" + K + X, a period page per resource, per page image its GIF and its image page,
//        one parameter file per published timetable.
//
// The parameter file, one text without line breaks:
//   <?xml version="1.0" encoding="ISO-8859-1" standalone ="yes"?><!-- ... --><Document>
//   <Tessaly Version="5.0.6.1"/><ParametrePublication><Rapport>...</Rapport><Imprimable>...
//   </Imprimable><Grille>...</Grille></ParametrePublication><ListeFichierGIF>
//   <FichierGIF nom="E0000000123S0000000000001"/>...</ListeFichierGIF></Document>
// Read by position: the document's child 1 the parameters (children 0 to 2 the three trees), its
// child 2 the image list.
//
// A deletion removes only the names of its own scheme: 25 characters with the parameter file's own
// letter and number, so an edited file deletes nothing of another timetable nor outside its folder.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Domaine.h"
#include "platform/core/Flux.h"
#include "reports/engine/ImpressionMecanisme.h"
#include "publication/web/NomFichierComplet.h"
#include "publication/web/ProducteurPagesHTML.h"

namespace velcor::publication {

using rapports::TypeParametresEmploi;
// What the publishing report tells of its pages (its grid source and its printable).
using TSourcePagesWeb = rapports::TSourcePagesRapport;

class TGestionnaireHTML {
 public:
  TGestionnaireHTML(const TNomFichierCompletHTML& racine, TypeParametresEmploi parametres, TSourcePagesWeb source)
      : NomFichierRacine(racine), parametres_(std::move(parametres)), source_(std::move(source)) {}
  ~TGestionnaireHTML();

  // The report engine's page callback: pages 1..N, then 0.
  void TraiterPage(rapports::TRapport& rapport, int32_t page, platform::TStream*& flux);
  static std::string ParametresXML(const TypeParametresEmploi& p, const std::vector<std::string>& images);
  // Deletes the images and image pages a parameter file lists (only names of its own scheme).
  void SupprimerFichiersListes(uint8_t genre, const std::string& nomParametres, const std::string& xml) const;
  // The images, image pages, the parameter file and the resource's period page.
  void SupprimerEmploiPublie(uint8_t genre, const std::string& cheminParametres) const;
  void ProduirePages(uint8_t genre) const;
  // Publishes again one timetable of the kind from its parameter file's content: the resource's
  // timetable with the three stored option trees over the given period (months, or weeks), on
  // the base's root page. A file that does not hold the three trees raises; the resource table's
  // position is kept.
  static void Regenerer(uint8_t genre, uint32_t ressource, const std::string& xml, TypeEnsembleMois mois,
                        const TypeDomaineHebdomadaire& semaines);
  static uint64_t CodeSemaines(const TypeDomaineHebdomadaire& semaines) { return CodeSemainesPubliees(semaines); }

  uint32_t DerniereRessource = 0;
  std::vector<std::string> ImagesRessource;
  const TNomFichierCompletHTML& NomFichierRacine;

 private:
  void Terminer();
  TypeParametresEmploi parametres_;
  TSourcePagesWeb source_;
  std::unique_ptr<platform::TMemoryStream> flux_;
  std::string cheminGif_;
  std::string dossierFait_;
};

// The images of a parameter file's list, in order; empty when it cannot be read.
std::vector<std::string> ImagesDesParametres(const std::string& xml);

// The parameter files of the folders, alive while the supervision screen shows.
extern std::unique_ptr<TTableEmploisPublies> TableParametresPublies;
int32_t ScannerParametresPublies(const TNomFichierCompletHTML& racine, uint8_t genre);
int32_t CompterEmploisModifies(const TNomFichierCompletHTML& racine, uint8_t genre);
// The parameter files of the kind whose published weeks meet their resource's changed weeks.
std::vector<TypeEmploiPublie> EmploisModifies(const TNomFichierCompletHTML& racine, uint8_t genre);

// The version the root page's version meta holds; false when there is no root page.
bool LireVersionRacine(const TNomFichierCompletHTML& racine, std::string& version);
bool DossierContientBandeau(const std::string& dossier);
// Before publishing: a root page without a version, in a folder laid out as the program lays it
// out, was edited or made elsewhere; the user is asked whether to move the folder aside to
// R + "_Ancien". False (publish nothing) when he declines or the move fails.
bool VerifierRacinePublication(const TNomFichierCompletHTML& racine);
void CopierFichiersPublies(const std::string& source, const std::string& destination);
void CopierPublication(const TNomFichierCompletHTML& ancienne, const TNomFichierCompletHTML& nouvelle);

// The publication run of a report on the base's root page: every page rendered and handled by a
// manager, then the pages of the kind produced, also after a failure or an interruption, which go
// on to the caller.
void PublierPages(rapports::TRapport& rapport, const TypeParametresEmploi& parametres, const TSourcePagesWeb& source,
                  uint8_t genre);
// The same; false when the user interrupted it.
bool PublierEmplois(rapports::TRapport& rapport, const TypeParametresEmploi& parametres, const TSourcePagesWeb& source,
                    uint8_t genre);

}  // namespace velcor::publication
