// Feeds arbitrary bytes to the readers of network orders and serialisable network objects, as a
// server sends them: a received order's request body (LireOrdreRecu, by the class name its header
// gives), an answer read into the caller's order (LireReponseDansOrdre), and an object stream of
// the network's classes (declarations, endpoints, an object known by its identifier, by reference
// or with its content). The first byte chooses the reader and the order class. A body cut short,
// of another class or announcing more than it holds must be refused, never read past nor
// allocate what it announces; any fault the sanitizers see is a finding.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/Arbre.h"
#include "foundation/BoucleApplication.h"
#include "foundation/Formateur.h"
#include "foundation/RegistreClasses.h"
#include "network/ModulesReseau.h"
#include "network/orders/ObjetsReseau.h"
#include "network/orders/OrdreReseau.h"
#include "platform/core/EConvertError.h"
#include "platform/core/Flux.h"
#include "tests/network/OrdresEssai.h"

namespace {

// An object known on the network: its reference is its identifier, its content one integer.
class TObjetFuzz : public TCustomSerializable, public IIdentifiantReseau, public IContenuObjet {
  VELCOR_CLASSE(TObjetFuzz, TCustomSerializable)
 public:
  ~TObjetFuzz() override { TGestionnaireIdentificationReseau::Retirer(this); }
  TypeIdentifiant Id{};
  int32_t Valeur = 0;
  TypeIdentifiant LireIdentifiant() override { return Id; }
  void FixerIdentifiant(const TypeIdentifiant& id) override { Id = id; }
  void EcrireReference(IFormatter& f) override { f.WriteBuffer(Id.Octets.data(), 16); }
  void LireReference(IFormatter& f) override {
    if (f.ReadBuffer(Id.Octets.data(), 16) != 16) throw velcor::platform::EReadError();
  }
  void EcrireContenu(IFormatter& f) override { f.WriteInteger(Valeur); }
  void LireContenu(IFormatter& f) override { f.ReadInteger(Valeur); }
  void Deserialize(IFormatter& f, const TClasse* format) override {
    if (format != nullptr) LireAvecFormat(*format, this, f);
  }

 protected:
  void* ObtenirInterface(const TGUID& iid) override {
    if (iid == IIdentifiantReseau::IID) return static_cast<IIdentifiantReseau*>(this);
    if (iid == IContenuObjet::IID) return static_cast<IContenuObjet*>(this);
    if (iid == IObjetParReference::IID) return static_cast<IObjetParReference*>(this);
    return TCustomSerializable::ObtenirInterface(iid);
  }
};

// An order whose one parameter is such an object, by reference and content in requests.
class TOrdreObjetFuzz : public TOrdreReseau {
  VELCOR_CLASSE(TOrdreObjetFuzz, TOrdreReseau)
 public:
  static std::span<const TDeclarationPropriete> ProprietesPropres();
  TErreur* Executer() override { return nullptr; }

 protected:
  TListeParametresPublies* CreerParametresPublies() override {
    auto* liste = static_cast<TListeParametresPubliesReseau*>(TOrdreReseau::CreerParametresPublies());
    liste->Item(0)->DefinirTransmission(3, &TFSContenuObjet::ClasseStatique());
    return liste;
  }
};

VELCOR_PROPRIETES(TOrdreObjetFuzz, ProprieteObjet<TObjetFuzz>(0, "Objet"))

const char* const kClasses[] = {"TOrdreEssai", "TOrdreVide", "TOrdreObjetFuzz", "TOrdreReseau", "TErreur"};

std::unique_ptr<TOrdreReseau> NouvelOrdre(int i) {
  switch (i) {
    case 0: return std::make_unique<TOrdreEssai>();
    case 1: return std::make_unique<TOrdreVide>();
    default: return std::make_unique<TOrdreObjetFuzz>();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static TObjetFuzz* connu = nullptr;
  static const bool demarre = [] {
    InitialiserModules(DemarrageReseau());
    EnregistrerOrdresEssai();
    TGestionnaireNomsDeClasse::Enregistrer(TObjetFuzz::ClasseStatique());
    EnregistrerClasseOrdre(TOrdreObjetFuzz::ClasseStatique(), &TOrdreObjetFuzz::ProprietesPropres);
    // One object known by its identifier (bytes 0 and 15 at 0x11 and 0x22), as a peer may name it.
    connu = new TObjetFuzz();
    connu->Id.Octets[0] = 0x11;
    connu->Id.Octets[15] = 0x22;
    TGestionnaireIdentificationReseau::Enregistrer(connu);
    return true;
  }();
  (void)demarre;
  if (taille == 0) return 0;
  const std::string corps(reinterpret_cast<const char*>(donnees + 1), taille - 1);
  const int choix = donnees[0] % 3, classe = (donnees[0] >> 2) % 5;
  try {
    if (choix == 0) {
      std::string refus;
      std::unique_ptr<TOrdreReseau> ordre = LireOrdreRecu(kClasses[classe], corps, refus);
      if (ordre) {
        if (!refus.empty()) std::abort();
        // What was read is written again in both forms.
        (void)CorpsRequeteOrdre(ordre.get());
        (void)CorpsReponseOrdre(ordre.get());
      }
    } else if (choix == 1) {
      std::unique_ptr<TOrdreReseau> ordre = NouvelOrdre(classe % 3);
      if (LireReponseDansOrdre(ordre.get(), corps)) (void)ordre->ExtraireErreur();
    } else {
      TBinaryFormatter f;
      f.WriteBuffer(corps.data(), static_cast<int32_t>(corps.size()));
      f.SetPosition(0);
      TObject* o = f.ReadObject();
      // An object known on the network is answered as itself, not made anew.
      if (o != connu) delete o;
    }
  } catch (const velcor::platform::EReadError&) {
  } catch (const velcor::platform::EConvertError&) {
  }
  // The temporaries of the reading (errors handed over) are collected as a turn of the loop would.
  ExecuterTours(1);
  return 0;
}
