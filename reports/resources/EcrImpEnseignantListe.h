#pragma once
// The teacher list print (print number 20100): the teachers of the list as a table of the columns
// the user chooses in the catalogue's print kind 5. What is filled depends on the view and the
// user's right to consult the teachers' occupation: in the presence-weeks view the e-mail, family
// and password stay empty, and the service, occupation and period-hour texts are filled only with
// that right (the apprenticeship centre's period hours computed first).
//
// Offer, decided in memory for the screen (the catalogue's bits stay as the user left them): the
// apprenticeship-centre hour columns are never offered; the four period-hour columns are offered;
// in the presence-weeks view the password, e-mail and family are withdrawn and, without the
// right, the service, occupation and period-hour columns too; outside it the presence-weeks
// column is withdrawn.
//
// Print row (in memory only): row number | kind | civility[13] | code[20] | name[30] |
//   first name[20] | family[30] | e-mail[50] | max/day, max/week, service due, occupation,
//   weighted occupation, occupation over the period, gap: [15] each | gap colour (int32) |
//   presence days[15] | password mark[15] | T1, T2 conv., T2 real., T3 over the period: [15] each |
//   visible mark[10] | weighting[10] | owner[3] | subjects[250] | identifier[80] | visible.
// The password column shows "*****" when a password is set, never the password or its length; the
// e-mail prints as stored.

#include <cstdint>
#include <string>

#include "foundation/Calendrier.h"
#include "foundation/Domaine.h"

#include "reports/resources/ImpressionListesRessources.h"

namespace velcor::ressources {

struct TypeLigneImpEnseignant {
  uint32_t Numero;
  uint8_t Genre;
  uint8_t Civilite[14];
  uint8_t Code[21];
  uint8_t Nom[31];
  uint8_t Prenom[21];
  uint8_t Famille[31];
  uint8_t Email[51];
  uint8_t MHJ[16], MHH[16], ServiceDu[16], Occupation[16], OccupationPonderee[16], OccupationPeriode[16], Ecart[16];
  int32_t CouleurEcart;
  uint8_t JoursPresence[16];
  uint8_t MotDePasse[16];
  uint8_t T1Periode[16], T2ThPeriode[16], T2ThRealisePeriode[16], T3RealisePeriode[16];
  uint8_t MarqueVisible[11];
  uint8_t Ponderation[11];
  uint8_t Proprietaire[4];
  uint8_t Matieres[251];
  uint8_t Identifiant[81];
  uint8_t Visible;
};

// What a set password prints as.
inline constexpr const char* kMarqueMotDePasseImprime = "*****";

class TFicheImpEnseignantListe : public TFicheImpRessourceListe {
 public:
  TFicheImpEnseignantListe();

  // The view and the right the screen reads (the teacher list's presence-weeks mode and the
  // user's right by default).
  std::function<bool()> VuePresence, DroitOccupation;

  void FormCreate() override;
  std::optional<bool> OffreColonne(const std::string& identifiant) const override;
  bool ACellule(int32_t numero) const override;
  void DessinerValeur(listes::TQRVCLBande& bande, platform::Canevas& c, platform::TRect& r, int32_t numero,
                      const void* ligne) override;
  void Trier(uint8_t quel, bool rafraichir) override;
  void RemplirLignesImpression() override;
  void LireLigne(uint32_t ligne) override;

 protected:
  void RemplirLigne(void* ligne) override;

 private:
  TypeDomaineHebdomadaire semainesPeriode_;
  std::string separateurHeures_;
  TDateTime jourListe_ = 0;
};

bool ImprimerListeEnseignants(bool requeteSeule);

}  // namespace velcor::ressources
