#pragma once
// The resource commands of the local server beyond a resource's texts and numbers: creating,
// copying and deleting resources (one or those of a list), their calendar, protection, owner, room
// count, site and civility, one or a selection; room groups (a room joining a group, a course given a
// group, a group let go of its rooms), the composition of student groups; copying and clearing the
// unavailability intervals of an owner; labels and limited access. Payloads are those the client's setters send
// (data/tables/CommandesRessources.h, placement/GroupesSalles.h, data/tables/ComposantesGroupes.h,
// data/tables/Indisponibilites.h).
//
//   command                              parameter      payload                        answer
//   0x80110100 create                    0              92: kind, name, second label,  the new id
//                                                       code, partition id, default
//                                                       headcount, link flag
//   0x80110101 copy                      resource id    int32 partition id (0 none)    the copy's id
//   0x80110200 the whole record          resource id    the stored resource (560), of
//                                                       its own kind
//   0x80120100 a class's partition      0              36: name string[30], zero, the     its id
//                                                       class's id at 32
//   0x802F0101 two parts linked, 0x802F0302 their link deleted
//                                        0              12: both ids, compulsory flag
//   0x80330100 a subject taught          0              12: kind, 3 zero bytes,        the relation's id
//                                                       resource id, subject id
//   0x80110300 delete                    resource id    none
//   0x80110301 delete those of a list    0              a selection of resource
//                                                       relations
//   0x80110207 civility, 0x80110213 calendar, 0x80110214 room count, 0x80110230 site
//                                        resource id    int32 id (0 none)
//   0x80110215 protection                resource id    flag, owner string[3] (5)
//   a teacher's fields: 0x80110206 outside teaching, 0x8011020B overtime mode (a byte); 0x80110208
//   service, 0x8011020A months, 0x8011020C/0D/0F/10/11 monthly, T1, T3 and T1 maxima (int32, not
//   negative); 0x80110212 curriculum, 0x80110221 town (int32 id); 0x8011021D date (8); e-mail [50],
//   maiden name [30], addresses [60], postal code [5], telephones [20], identifier [80] (0x80110218,
//   1C, 1E, 1F, 20, 22, 23, 2F)         resource id
//   0x80110229 curriculum of a selection 0              int32 id, a selection          the selection
//   selection variants 0x80110224/25/26/27/28/2A/2E/31 (daily and weekly hours, headcount, room
//   count, civility, calendar, owner, site)
//                                        0              the value, a selection         the selection
//   0x80240100 room's group              room id        int32 group id (0 none)
//   0x80240101 rooms' group              0              int32 group id, a selection    the selection
//   0x80240400 group to a course         course id      12: group id, weeks, 0
//   0x80240500 group lets its rooms go   group id       none
//   0x80230400/0x80230500 component added to / taken from a group
//                                        0              16: component id, group id,
//                                                       weeks, 0
//   0x801F0101 copy intervals            0              12: table, 0 0 0, source id, target id
//   0x801F0301 clear intervals           0              8: owner id, table, 0 0 0
//   0x80170100/0x802C0100 a class's or room's label
//                                        0              80: label [72], 0 0 0, resource id
//   0x80170300/0x802C0300 label removed  resource id    none
//   0x80200100 limited access of a room  resource id    34: entry kind, name [32]      the entry's id
//   0x80200300 an entry removed          entry id       none
//   0x80200302 every entry of a resource resource id    none
//   0x80210100 limited access of a course course id     34: entry kind, name [32]      the entry's id
//   0x80210300 an entry removed          entry id       none
//
// A client only sends the room entries (it has no local road for them): they are applied here by
// the data floor's own routines for a server, and a resource deleted here takes its entries along.
//
// Adding and taking out single unavailabilities needs the grid's interval editor, which the client
// does not have yet either: those commands stay refused.

#include "tools/ApplicationCommandes.h"

namespace serveur_local {

void AjouterCommandesRessources(TableApplicateurs& table);

// What the resource setters read of the client that sends a creation: its default headcounts.
void InstallerEnvironnementRessources();

}  // namespace serveur_local
