/*
 * Dispatches received messages to the handlers registered for their codes and keeps a bounded
 * trace of them. ExecuterTypeMessage finds the type, records the message through TracerMessage,
 * then runs the handler. The registry's Courant is the cursor these functions share: a successful
 * search moves it, and tracing puts it back. The trace is one program-wide object, and while it
 * does not exist recording does nothing.
 */
#include "network/transport/VclProtocole.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velcor::reseau {

namespace {

struct TraceProtocole {
  std::deque<TraceMessage> Traces;
  uint64_t Sequence = 0;
};

// The holder is a local static, built on first call. A null pointer inside it means that tracing
// is off.
std::unique_ptr<TraceProtocole>& Trace() {
  static std::unique_ptr<TraceProtocole> trace;
  return trace;
}

}  // namespace

std::string AdresseSocket::TexteIp() const {
  char texte[16];
  std::snprintf(texte, sizeof texte, "%u.%u.%u.%u", (Ipv4 >> 24) & 0xFF, (Ipv4 >> 16) & 0xFF, (Ipv4 >> 8) & 0xFF,
                Ipv4 & 0xFF);
  return texte;
}

void CreerRegistreMessages(std::unique_ptr<TRegistreMessages>& registre) {
  registre = std::make_unique<TRegistreMessages>();
}

void DetruireRegistreMessages(std::unique_ptr<TRegistreMessages>& registre) { registre.reset(); }

void AjouterTypeMessage(TRegistreMessages& registre, uint32_t code, std::string_view nom,
                        GestionnaireMessage gestionnaire, uint32_t maximum, uint32_t minimum) {
  TypeMessage t;
  t.Code = code;
  t.Nom = std::string(nom.substr(0, kLongueurNomMessage));
  // The comparison is unsigned: -1 arrives as 4294967295 and is stored as 10485760.
  t.Minimum = std::min(minimum, kTailleMaxTypeMessage);
  t.Maximum = std::min(maximum, kTailleMaxTypeMessage);
  t.Gestionnaire = std::move(gestionnaire);
  registre.Types.push_back(std::move(t));
}

// Takes the first match in registration order. On failure Courant keeps its earlier value, so it
// must not be read as the result.
bool ChercherTypeMessage(TRegistreMessages& registre, uint32_t code) {
  for (size_t i = 0; i < registre.Types.size(); ++i)
    if (registre.Types[i].Code == code) {
      registre.Courant = i;
      return true;
    }
  return false;
}

bool ExecuterTypeMessage(TRegistreMessages& registre, const AdresseSocket& pair, const AdresseConnexion& adresse,
                         int32_t taille, const uint8_t* donnees, uint32_t code) {
  if (!ChercherTypeMessage(registre, code)) return code == 0;
  // TracerMessage restores Courant, so the next statement still reads the type found above.
  TracerMessage(registre, pair, adresse.Ident, 0, code);
  // A copy: the handler may register further types, which moves the vector.
  const GestionnaireMessage gestionnaire = registre.Types[registre.Courant].Gestionnaire;
  if (!gestionnaire) return false;
  try {
    return gestionnaire(pair, adresse, code, donnees, taille);
  } catch (...) {
    return false;
  }
}

void CreerTraceProtocole() { Trace() = std::make_unique<TraceProtocole>(); }
void DetruireTraceProtocole() { Trace().reset(); }
bool TraceProtocoleExiste() { return Trace() != nullptr; }

void TracerMessage(TRegistreMessages& registre, const AdresseSocket& pair, int32_t connexion, uint8_t sens,
                   uint32_t code) {
  auto& trace = Trace();
  if (!trace) return;
  // The search below moves the cursor, which the caller may still be using.
  const size_t position = registre.Courant;
  while (trace->Traces.size() > kTracesMax - 1) trace->Traces.pop_front();
  if (ChercherTypeMessage(registre, code)) {
    TraceMessage t;
    t.Heure = MaintenantDate();
    t.Code = code;
    t.Nom = registre.Types[registre.Courant].Nom;
    t.Pair = pair;
    t.Connexion = connexion;
    t.Sens = sens;
    t.Sequence = ++trace->Sequence;
    trace->Traces.push_back(std::move(t));
    if (ActualiserFenetreTrace) ActualiserFenetreTrace();
  }
  registre.Courant = position;
}

size_t NombreTraces() { return Trace() ? Trace()->Traces.size() : 0; }

// The pointer goes into the trace itself and holds until that record is dropped to make room or
// the trace is destroyed.
const TraceMessage* TraceAuRang(size_t rang) {
  if (!Trace() || rang >= Trace()->Traces.size()) return nullptr;
  return &Trace()->Traces[rang];
}

std::vector<std::string> TextesTrace(const TraceMessage& trace) {
  // The fraction of the day. For 45000.75 it is 0.75, that is 64800000 ms, 64800 s, shown as
  // 18:00:00.
  const double jour = trace.Heure - static_cast<double>(static_cast<int64_t>(trace.Heure));
  // Rounding to the millisecond first keeps a binary fraction just under a whole second from
  // showing the second before. The modulo turns a time rounded up to midnight into 00:00:00.
  const int64_t secondes = std::llround(jour * 86400000.0) / 1000 % 86400;
  char heure[16];
  std::snprintf(heure, sizeof heure, "%02d:%02d:%02d", static_cast<int>(secondes / 3600),
                static_cast<int>(secondes / 60 % 60), static_cast<int>(secondes % 60));
  return {heure,
          trace.Nom + " (" + std::to_string(trace.Code) + ")",
          trace.Sens != 0 ? "-->" : "<--",
          "???",
          trace.Pair.TexteIp(),
          std::to_string(trace.Connexion)};
}

void AfficherTraceProtocole() {
  if (AfficherFenetreTrace) AfficherFenetreTrace();
}

double MaintenantDate() {
  const QDateTime maintenant = QDateTime::currentDateTime();
  // The Julian day of 30 December 1899, so 1 January 1900 counts as day 2.
  constexpr qint64 kJourJulien18991230 = 2415019;
  return static_cast<double>(maintenant.date().toJulianDay() - kJourJulien18991230) +
         maintenant.time().msecsSinceStartOfDay() / 86400000.0;
}

void InitialiserModuleVclProtocole() { CreerTraceProtocole(); }
void FinaliserModuleVclProtocole() { DetruireTraceProtocole(); }

}  // namespace velcor::reseau
