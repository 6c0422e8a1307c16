#pragma once
// "Définir une extraction..." of the Extraire menu: the window that fits what the data tab shows —
// the resource extraction on a planning, the course extraction on the course list, the subject
// extraction on the subjects, the resource extraction on the other resource lists.

class QWidget;

namespace velcor::ecrans {

// Which window the command opens.
enum class TFenetreExtraction { Aucune, Cours, Matieres, Ressources };
// The window for the state the menus read; `genreRessource` is the resource kind of a resource
// extraction (teachers, groups, classes or rooms). Nothing outside the data tab or on the services
// view (whose extraction belongs to the hour-count screens).
TFenetreExtraction FenetreDefinirExtraction(int& genreRessource);
// The command: an open in-place entry is ended first (validated), and then the click does nothing
// more; otherwise the window chosen opens modally.
void DefinirExtraction(QWidget* parent = nullptr);

// Registers the command's handler and empties the shared description when the subject window asks.
void InstallerDefinirExtraction();
void RetirerDefinirExtraction();

}  // namespace velcor::ecrans
