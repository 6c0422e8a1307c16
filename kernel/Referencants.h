#pragma once
// The search for the rows that reference a row: through every reference column registered on
// the node of the row's table's class and on its ancestors' (the node's columns first), each
// column listing its own referencing rows.

#include <cstdint>

class TBase;
class TCustomFiltreArticle;
class TListeArticles;
class TNoeudReferentiel;
struct TypeReferenceArticle;

// The rows that hold the reference, from the node (of the reference's table's class) up, as
// the filter accepts them. A filter that skips transient tables skips the columns of transient
// tables; with a base, columns of tables of other bases are skipped. No node: an empty list.
// The list is a temporary handed to the collector (a caller that keeps it adopts it).
TListeArticles* ListerReferencants(TNoeudReferentiel* noeud, const TypeReferenceArticle& reference,
                                   TCustomFiltreArticle* filtre, bool doublons, const TBase* base);

// Whether a column registered from the node up holds the reference in any row (no filter, every
// table); false without a node.
bool ExisteReferencant(TNoeudReferentiel* noeud, const TypeReferenceArticle& reference);
