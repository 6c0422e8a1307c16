#pragma once
// The commands of the local server on students, their memberships, families, sub-families and the
// family memberships of elements, each through the setter the client runs on a base of its own.
// Payloads are those the client's setters send (data/tables/Eleves.h, data/tables/RelationsEleves.h,
// data/tables/Familles.h, data/tables/SousFamilles.h, data/tables/RelationsFamilles.h).
//
//   command                               parameter        payload                      answer
//   0x802A0001 create a student           0                name[25], first names[25],   the new id
//                                                          int32 0, birth date (64)
//   0x802A0200..0214 a student's field    student id       a text [n], a reference id,
//                                                          a date, a byte
//   0x802A0300 delete a student           student id       flag (1)
//   0x802A0301 delete every student       0                flag (1)
//   0x802A0302 delete, 0x802A0303 clear identifiers, 0x802A0212 owner [3] of a selection
//                                         0                (owner,) a selection         the students done
//   0x802B0002 students join a resource   0                resource id, 0, a selection  the students done
//   0x802B0201 the same one by one        0                resource id, a selection     the students done
//   0x802B0200 students change class      0                class id (0 none), selection the students done
//   0x802B0300 delete a membership        membership id    two flags (2)
//   0x802B0302 students leave a resource  0                flag, 0 0 0, resource id,    the students done
//                                                          a selection
//   0x802B0303 students leave resources   0                flag, int32 n, a selection   flag, int32 n,
//                                                          of n bytes, int32 m, a       students left,
//                                                          selection of resources       int32 m, resources
//   0x800B0100 create a family            0                kind, name[13] (15)          the new id
//   0x800B0200 change, 0x800B0201 rename  family id        the 15 bytes, name[13]
//   0x800B0300 delete a family            family id        none
//   0x800B0302 delete families            0                a selection                  the selection
//   0x800C0100 create a sub-family        0                family id, name[13], 0 0     the new id
//   0x800C0201 rename, 0x800C0300 delete  sub-family id    name[13], none
//   0x800C0302 delete sub-families        0                a selection                  the selection
//   0x80130100 an element in a sub-family 0                element id, sub-family id    the new id
//   0x80130101 elements in a family       0                rank, family id, kind 0 0 0, the elements done
//                                                          a selection
//   0x80130300 delete a membership        membership id    none
//   0x80130302 an element's memberships   0                kind 0 0 0, element id
//   0x80130303 delete memberships         0                a selection                  the selection

#include "tools/ApplicationCommandes.h"

namespace serveur_local {

void AjouterCommandesEleves(TableApplicateurs& table);

}  // namespace serveur_local
