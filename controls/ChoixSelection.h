#pragma once
// The choosers of the pop-up selection list: a weighting, a typology (compatible with the course's
// curriculum, or any with a structure), a calendar period, a site, a course grouping, a duration, a
// typology structure, a teacher status. Each hides the pop-up, prepares it for its rows, gives it its
// caption, its columns and a cancel button captioned "Fermer", places it under the control (at the
// mouse without one; under `zone`, in the control's coordinates, when one is given: a list's cell),
// shows it and answers true when the user validated a row.
//
// The value parameter goes both ways: its row is the current one when the pop-up opens, and it
// holds the element of the row validated. Nothing changes when the user closes the pop-up.
//
// What each row stands for is told by `ElementsChoixSelection`, without a window, so that the rows a test
// validates and the values the callers receive are checked apart from the widgets.

#include <QRect>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace velcor::controls {

enum class GenreChoixSelection : uint8_t { Ponderation, Periode, Site, SiteOuAucun, Regroupement, Duree, Structure, Statut };

// The element of each row of a chooser of the caller's own rows, from the first: a record number
// (weighting, grouping, status), a site (`TSites::SiteNonDefini()` for the row of none), a period
// (0 none, 1 to 5), a duration in slots or a structure (0 to 3).
std::vector<uint32_t> ElementsChoixSelection(GenreChoixSelection genre);
// The texts of a row's columns.
std::vector<std::string> TextesChoixSelection(GenreChoixSelection genre, uint32_t element);

bool ChoisirPonderation(QWidget* controle, uint32_t& ponderation, const QRect& zone = QRect());
// Typologies: kind 11 (all, or those of the course's curriculum part) and kind 10 (with a structure).
bool ChoisirType(QWidget* controle, uint32_t& typologie, const QRect& zone = QRect());
bool ChoisirTypeTous(QWidget* controle, uint32_t& typologie, const QRect& zone = QRect());
bool ChoisirPeriode(QWidget* controle, int32_t& periode, const QRect& zone = QRect());
bool ChoisirSite(QWidget* controle, bool inclureAucun, uint32_t& site, const QRect& zone = QRect());
bool ChoisirRegroupement(QWidget* controle, uint32_t& regroupement, const QRect& zone = QRect());
bool ChoisirDuree(QWidget* controle, uint32_t& duree, const QRect& zone = QRect());
bool ChoisirStructure(QWidget* controle, uint8_t& structure, const QRect& zone = QRect());
bool ChoisirStatut(QWidget* controle, uint32_t& statut, const QRect& zone = QRect());

// A chooser of `lignes` rows of the caller, titled `titre`, in one column "1" `largeur` pixels wide
// holding each row's text (given by its index from 0) centred, beside `rectangle` (screen
// coordinates); the row validated (from 1), 0 when closed without a choice. With a reference list
// (`listeNouveau`: 1 typologies, 2 weightings, 3 civilities) the pop-up offers "Nouveau" when the
// list's editor is wired; a click on it closes the pop-up with `kNouveauDemande`, so that the caller
// opens the editor and asks again with the rows the list then holds.
inline constexpr int32_t kNouveauDemande = -1;
int32_t ChoisirLigneTexte(const std::string& titre, int32_t lignes, int32_t largeur,
                          const std::function<std::string(int32_t)>& texte, const QRect& rectangle,
                          int32_t listeNouveau = 0);

}  // namespace velcor::controls
