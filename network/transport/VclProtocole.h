#pragma once
// The registry of the message types an endpoint understands, and the program-wide protocol
// trace. A registration gives a code its display name (at most 50 characters), the inclusive
// bounds of the payloads it accepts (at most 10 485 760 bytes each) and its handler; a code
// registered twice runs its first registration. Every message dispatched to a handler is first
// written to the trace, which keeps the last 2 000 in arrival order. The trace window belongs to
// the screens: they install AfficherFenetreTrace and ActualiserFenetreTrace.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Crochet.h"
#include "network/transport/FormatTrame.h"

namespace velcor::reseau {

// The peer's IPv4 socket address (sockaddr_in: family, port, address, 8 zero bytes).
struct AdresseSocket {
  uint32_t Ipv4 = 0;  // host order: 127.0.0.1 is 0x7F000001
  uint16_t Port = 0;
  std::string TexteIp() const;  // dotted form
};

using GestionnaireMessage = std::function<bool(const AdresseSocket& pair, const AdresseConnexion& adresse,
                                               uint32_t code, const uint8_t* donnees, int32_t taille)>;

inline constexpr size_t kLongueurNomMessage = 50;
inline constexpr uint32_t kTailleMaxTypeMessage = 10485760;
inline constexpr size_t kTracesMax = 2000;

struct TypeMessage {
  uint32_t Code = 0;
  std::string Nom;
  uint32_t Minimum = 0;
  uint32_t Maximum = 0;
  GestionnaireMessage Gestionnaire;
};

struct TRegistreMessages {
  std::vector<TypeMessage> Types;  // in registration order
  size_t Courant = 0;              // position left by ChercherTypeMessage
};

void CreerRegistreMessages(std::unique_ptr<TRegistreMessages>& registre);
void DetruireRegistreMessages(std::unique_ptr<TRegistreMessages>& registre);
// Bounds above the limit (as unsigned numbers, so -1 too) become the limit.
void AjouterTypeMessage(TRegistreMessages& registre, uint32_t code, std::string_view nom,
                        GestionnaireMessage gestionnaire, uint32_t maximum, uint32_t minimum);
bool ChercherTypeMessage(TRegistreMessages& registre, uint32_t code);
// Unregistered: true for code 0, false otherwise. Registered: traces it and answers the
// handler's answer, false when the handler raised.
bool ExecuterTypeMessage(TRegistreMessages& registre, const AdresseSocket& pair, const AdresseConnexion& adresse,
                         int32_t taille, const uint8_t* donnees, uint32_t code);

struct TraceMessage {
  double Heure = 0;  // day count from 30 December 1899, local time
  uint32_t Code = 0;
  std::string Nom;
  AdresseSocket Pair;
  int32_t Connexion = 0;
  uint8_t Sens = 0;  // 0 received
  uint64_t Sequence = 0;  // arrival order, so equal times keep it
};

void CreerTraceProtocole();
void DetruireTraceProtocole();
bool TraceProtocoleExiste();
void TracerMessage(TRegistreMessages& registre, const AdresseSocket& pair, int32_t connexion, uint8_t sens,
                   uint32_t code);
// Records in arrival order, oldest first; rang counts from 0.
size_t NombreTraces();
const TraceMessage* TraceAuRang(size_t rang);

// The window's column texts of a record: "Heure", "Ordre", "Sens", "Proto.", "IP", "Processus".
std::vector<std::string> TextesTrace(const TraceMessage& trace);

// The trace window's columns, left to right: name, width in pixels, the key of its title, and
// whether its cells are centred (the others are left-aligned).
struct ColonneTrace {
  const char* Nom;
  int Largeur;
  const char* CleTitre;
  bool Centree;
};
inline constexpr ColonneTrace kColonnesTrace[6] = {
    {"1", 50, "FicheProtocoleHeure", false},   {"2", 220, "FicheProtocoleOrdre", false},
    {"3", 50, "FicheProtocoleSens", true},     {"4", 70, "FicheProtocoleProto", false},
    {"5", 100, "FicheProtocoleIP", false},     {"6", 100, "FicheProtocoleProcessus", false}};

// Shows the trace window (created on first use by the screens' routine).
void AfficherTraceProtocole();
inline TCrochet<void()> AfficherFenetreTrace{"AfficherFenetreTrace", "screens/services", SansEffet};
// Refreshes the window when it is visible; called after every new trace record.
inline TCrochet<void()> ActualiserFenetreTrace{"ActualiserFenetreTrace", "screens/services", SansEffet};

// The current local date and time as a day count from 30 December 1899.
double MaintenantDate();

void InitialiserModuleVclProtocole();
void FinaliserModuleVclProtocole();

}  // namespace velcor::reseau
