#pragma once
// Network orders. An order is a serialisable object that one side writes in its request form
// and sends (CM_ENVOYER_OrdreReseau); the other side makes a new instance of the class it
// names, processes it (Executer) and sends it back in its response form
// (CM_REPONDRE_OrdreReseau); the sender reads the response into its own instance. The order's
// published parameters are its data; each travels in requests, in responses or in both
// (TParametrePublieReseau.DefinirTransmission; by default requests only, plain). The order's
// error (a TErreur, nullptr for success) is the result of the exchange.
//
// Bodies, as a TBinaryFormatter writes them (no sizes; texts are int32 length + bytes):
//   request  String class name | String "TFSModeRequete" | each request parameter's value body
//   response String class name | String "TFSModeReponse" | each response parameter's value body
//            | the error as an object: "NIL" alone, or "TErreur", "NIL", message, child count,
//            each child's object record
// No count and no names of parameters: both sides hold the same class. Example, an order
// "TOrdreX" with no response parameter and no error answers
//   07 00 00 00 "TOrdreX" 0E 00 00 00 "TFSModeReponse" 03 00 00 00 "NIL"            (36 bytes)
//
// Only registered classes derived from TOrdreReseau are made from a received body, and only
// in their request form (LireOrdreRecu); anything else is refused with an error response.
//
// Ownership of errors: an order owns its error (FixerErreur adopts, the order frees it);
// ExtraireErreur hands it over as a collected temporary. Traiter may answer the order's own
// error (processing here keeps the result of Executer as the order's error); TraiterParDefaut
// takes such an error from the order before its gathering error adopts it.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/Arbre.h"
#include "kernel/ProprietesDeclarees.h"
#include "network/orders/InterfacesOrdre.h"
#include "network/orders/ParametresPublies.h"

class TInterlocuteurReseau;

// The request form of an order: EcrireRequete / LireRequete of ISerialisationRequete.
class TFSModeRequete : public TCustomFormatSerialisation {
  VELCOR_CLASSE(TFSModeRequete, TCustomFormatSerialisation)
 public:
  void Ecrire(TObject* objet, IFormatter& formateur) override;
  void Lire(TObject* objet, IFormatter& formateur) override;
  // A blank instance reads its request and is handed to the collector (its reader may take it
  // back or free it). EReadError for a class that makes no blank instance with the interface.
  TObject* Creer(const TClasse& classe, IFormatter& formateur) override;
};

// The response form: EcrireReponse / LireReponse of ISerialisationReponse.
class TFSModeReponse : public TCustomFormatSerialisation {
  VELCOR_CLASSE(TFSModeReponse, TCustomFormatSerialisation)
 public:
  void Ecrire(TObject* objet, IFormatter& formateur) override;
  void Lire(TObject* objet, IFormatter& formateur) override;
  TObject* Creer(const TClasse& classe, IFormatter& formateur) override;
};

class TOrdreReseau : public TSerializable,
                     public ITraitementLocal,
                     public IOrdreParDefaut,
                     public ISerialisationRequete,
                     public ISerialisationReponse {
  VELCOR_CLASSE(TOrdreReseau, TSerializable)
 public:
  TOrdreReseau();
  // Frees the interlocutors and the error, then what TSerializable frees.
  ~TOrdreReseau() override;

  // With a format class, that format's Ecrire / Lire of this order; without, the plain form.
  void Serialize(IFormatter& formateur, const TClasse* format) override;
  void Deserialize(IFormatter& formateur, const TClasse* format) override;

  // The order's own processing: an error tree, or nullptr.
  virtual TErreur* Executer() = 0;

  // The network list (built on first use) and its item i.
  TListeParametresPubliesReseau* ParametresReseau();
  TParametrePublieReseau* ParametreReseau(int32_t position);

  void EcrireRequete(IFormatter& formateur) override;
  // Builds the list when absent, then reads each request parameter.
  void LireRequete(IFormatter& formateur) override;
  void EcrireReponse(IFormatter& formateur) override;
  // Reads each response parameter, frees the former error and reads the new one (which must
  // be an error tree or nil; EReadError otherwise).
  void LireReponse(IFormatter& formateur) override;

  TErreur* Erreur() const { return erreur_; }
  // Adopts the error (nullptr clears), freeing the former one.
  void FixerErreur(TErreur* erreur);
  // Hands the error over (handed to the collector until adopted); the order keeps none.
  TErreur* ExtraireErreur();

  // The interlocutors (owned), made on first use.
  TListeObjetsInterfacable& Interlocuteurs();
  void AjouterInterlocuteur(TInterlocuteurReseau* interlocuteur);

  // The behaviour's processing of this order with no interlocutor; TComportementOrdreParDefaut
  // when none is given.
  TErreur* Traiter(const TClasse* comportement = nullptr);
  // Keeps the result of Executer as the order's error and answers it.
  TErreur* TraiterLocalement(TObject* ordre) override;
  // Each interlocutor in turn processes the order; the errors returned are gathered, in walk
  // order, under one error "TOrdreReseau.TraiterParDefaut" (nullptr when none failed).
  TErreur* TraiterParDefaut() override;

 protected:
  // A network list whose items travel in requests only, in plain form.
  TListeParametresPublies* CreerParametresPublies() override;
  void* ObtenirInterface(const TGUID& iid) override;

 private:
  TErreur* erreur_ = nullptr;
  std::unique_ptr<TListeObjetsInterfacable> interlocuteurs_;
};

// Makes an order class known: its published properties (its parameters) and its name in the
// class registry, so that a received order of that class is made and processed.
void EnregistrerClasseOrdre(const TClasse& classe, TFonctionProprietes proprietes);

// Behaviours: one operation, by class.
class TComportementCS : public TObjetInterfacable {
  VELCOR_CLASSE(TComportementCS, TObjetInterfacable)
 public:
  virtual TErreur* TraiterObjet(TObject* objet, TObject* interlocuteur) = 0;
  // The behaviour class's processing (a blank instance does it).
  static TErreur* Traiter(const TClasse& comportement, TObject* objet, TObject* interlocuteur);

 protected:
  // "Le comportement client serveur <this class> n'est pas implémenté par la classe <objet's>".
  TErreur* NonImplemente(TObject* objet) const;
};

// The interlocutor's local processing, else the order's own; else an error.
class TComportementLocal : public TComportementCS {
  VELCOR_CLASSE(TComportementLocal, TComportementCS)
 public:
  TErreur* TraiterObjet(TObject* objet, TObject* interlocuteur) override;
};

// The order's TraiterParDefaut; else an error.
class TComportementOrdreParDefaut : public TComportementCS {
  VELCOR_CLASSE(TComportementOrdreParDefaut, TComportementCS)
 public:
  TErreur* TraiterObjet(TObject* objet, TObject* interlocuteur) override;
};

// The interlocutor sends the order as a request; else an error.
class TComportementEnvoiRequete : public TComportementCS {
  VELCOR_CLASSE(TComportementEnvoiRequete, TComportementCS)
 public:
  TErreur* TraiterObjet(TObject* objet, TObject* interlocuteur) override;
};

class TInterlocuteur : public TObjetInterfacable {
  VELCOR_CLASSE(TInterlocuteur, TObjetInterfacable)
};

// One party orders are exchanged with: a partner that really sends (not owned) and the
// behaviour that processes orders for it (TComportementLocal unless given).
class TInterlocuteurReseau : public TInterlocuteur,
                             public IEnvoiRequete,
                             public ITraitementLocal,
                             public IInterlocuteurReseau {
  VELCOR_CLASSE(TInterlocuteurReseau, TInterlocuteur)
 public:
  explicit TInterlocuteurReseau(TObject* partenaire = nullptr, const TClasse* comportement = nullptr);

  TObject* Partenaire() const { return partenaire_; }
  const TClasse& Comportement() const { return *comportement_; }

  // The behaviour's processing of the order with this interlocutor.
  TErreur* TraiterOrdre(TObject* ordre);

  // The partner's synchronous send; nullptr when the partner lacks IInterlocuteurReseau.
  TErreur* EnvoyerOrdreRequete(TObject* ordre) override;
  // TOrdreReseau.Traiter of the order with TComportementLocal.
  TErreur* TraiterLocalement(TObject* ordre) override;
  // The partner's; without IInterlocuteurReseau the error "L'interface IInterlocuteurReseau
  // n'est pas implémentée par la classe <partner's>".
  TErreur* EnvoyerOrdreReseauSynchrone(TObject* ordre) override;
  // The partner's; nothing without the interface.
  void EnvoyerOrdreReseauAsynchrone(TObject* ordre) override;

 protected:
  void* ObtenirInterface(const TGUID& iid) override;

 private:
  TObject* partenaire_;
  const TClasse* comportement_;
};

// ---- The exchange's bodies, for the client-server component ------------------------------

// The request body of an order (TFSModeRequete).
std::string CorpsRequeteOrdre(TObject* ordre);
// The response body of an order (TFSModeReponse).
std::string CorpsReponseOrdre(TObject* ordre);
// The response of an order that could not be made or read: the class name as received, the
// response form and the error only (no parameter can be written for a class we do not hold).
std::string CorpsRefusOrdre(const std::string& nomClasse, const std::string& message);

// A received request body of the order class `nomClasse` (the header's): made only when that
// name is a registered class derived from TOrdreReseau, the body names that same class in the
// request form, and the body reads whole. Otherwise nullptr and `refus` says why.
std::unique_ptr<TOrdreReseau> LireOrdreRecu(const std::string& nomClasse, const std::string& corps,
                                            std::string& refus);

// Reads a response body into the caller's order: a temporary of the body's class (which must
// be the order's) reads the response, is written again in the response form and that is read
// into the order. False (nothing read into the order) when the body is not such a response.
bool LireReponseDansOrdre(TObject* ordre, const std::string& corps);

void InitialiserModuleOrdreReseau();
