#pragma once
// The indexes of a record table left behind, put back in order (Xi.h): at a loading's end its unique
// indexes, which decide the records the table keeps (a duplicate has the table filled again record by
// record, as XiInserer would have); at their first use the indexes a loading or a change of keys left
// behind, each built at once from the sort of its keys (XiTri.h); an index of integer fields whose
// keys were changed apart (XiModifierDiffere), by merging the records changed into its order.

#include <cstdint>
#include <vector>

struct IndexXi;
struct TableXi;

namespace xi_rattrapage {

// Builds the indexes left behind (`tous`: all of them; else the unique ones, which decide the
// records a loading keeps) from the records' sorted keys; an index whose comparators cannot be
// sorted so, or of a table of a few records, is built by inserting the records in number order, as
// they came. The non-unique indexes of a table read whole are thus built at their first use, all
// together, and never when nothing reads them.
void RattraperIndex(TableXi* t, bool tous = true);

// What the builds ask of the record engine (Xi.cpp).

// The walk written back and dropped: what follows may move the current record or change the table.
void Deposer(TableXi* t);
// One more change of a table counted (XiCompteurModifications).
void Compter();
// Index i's key as one value that orders as the key does (integer fields only: see CleEntiere),
// each field turned as the index's sort turns it (bytes and words complemented for the inverse
// orders, the sign bit flipped for signed words), the first field highest.
unsigned __int128 ValeurCle(const IndexXi& ix, const uint8_t* enregistrement);
// The records in use, in number order, with their addresses.
void RecordsEnUsage(const TableXi* t, std::vector<uint32_t>& numeros, std::vector<const uint8_t*>& adresses);
// A loading that met two equal keys in a unique index: the table is emptied and its records are
// inserted again in their order, the refused ones left out, as XiInserer would have done. The buffer
// is kept; the current record follows its record (none when that one was refused).
void Rejouer(TableXi* t, const std::vector<uint32_t>& numeros, const std::vector<const uint8_t*>& adresses);
// The records inserted one by one, in number order, into index i's emptied tree, with their marks;
// true, the insertion stopped, when a unique index meets two equal keys.
bool InsererUnParUn(TableXi* t, int32_t i, const std::vector<uint32_t>& numeros,
                    const std::vector<const uint8_t*>& adresses);

}  // namespace xi_rattrapage
