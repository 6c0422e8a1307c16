#pragma once
// Publish and subscribe with integer event ids. A publisher (`TObjetAbonnant`) keeps, for each
// subscriber (`TObjetAbonne`), the list of event ids it wants, and on `Notifier` calls, in
// ascending order of subscriber identity, each subscriber whose list holds the event or is
// exactly [-1] (all events); a subscriber answering false stops that publication. Event ids
// come from one program-wide counter (the first is 1). Subscribers are not told when a
// publisher goes, and must unsubscribe themselves before they go.

#include "foundation/Association.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

using TypeEventId = int32_t;
using TypeListeEventId = std::vector<TypeEventId>;

// The two program-wide lists: no subscription, and all events ([-1]).
const TypeListeEventId& ListeEventIdVide();
const TypeListeEventId& ListeEventIdTous();

// -1 when `a` is a strict subset of a longer `b`, 0 when of the same length with every id of
// `a` found in `b`, else +1.
int ComparerListesEventId(const TypeListeEventId& a, const TypeListeEventId& b);

struct TraitsAssociationObjetTypeListeEventId {
  using TypeCle = TObject*;
  using TypeValeur = TypeListeEventId;
  static int ComparerCles(TypeCle a, TypeCle b) { return ComparerAdresses(a, b); }
  static int ComparerValeurs(const TypeValeur& a, const TypeValeur& b) {
    return ComparerListesEventId(a, b);
  }
};
// Subscriber → its event ids; absent is the empty list.
class TAssociationObjetTypeListeEventId
    : public TTemplateAssoc<TraitsAssociationObjetTypeListeEventId> {
  VELCOR_CLASSE(TAssociationObjetTypeListeEventId, TObjetInterfacable)
 public:
  TAssociationObjetTypeListeEventId() : TTemplateAssoc(ListeEventIdVide(), true, false, false) {}
};

class IObjetAbonnant {
 public:
  static constexpr TGUID IID = GuidDepuisTexte("{2976B4CE-F0DA-4151-81AC-A00A6696ECA1}");
  virtual void Abonner(TObject* abonne, std::span<const TypeEventId> ids) = 0;
  virtual void Desabonner(TObject* abonne) = 0;
  virtual void Notifier(TypeEventId id, TObject* donnee) = 0;

 protected:
  ~IObjetAbonnant() = default;
};

class IObjetAbonne {
 public:
  static constexpr TGUID IID = GuidDepuisTexte("{08E95E7E-B296-47C2-8EA9-AFB8DAEB133F}");
  virtual void SAbonner(IObjetAbonnant* editeur, std::span<const TypeEventId> ids) = 0;
  virtual void SeDesabonner(IObjetAbonnant* editeur) = 0;
  // The notification entry: answers the subscriber's SurNotification.
  virtual bool RecevoirNotification(TObject* editeur, TypeEventId id, TObject* donnee) = 0;

 protected:
  ~IObjetAbonne() = default;
};

class TObjetAbonnant : public TObjetInterfacable, public IObjetAbonnant {
  VELCOR_CLASSE(TObjetAbonnant, TObjetInterfacable)
 public:
  TObjetAbonnant() = default;

  // The next id of the program-wide counter: 1 for the first call of the run.
  static TypeEventId NouvelEventId();

  // Adds the ids to the subscriber's list (in order, each once). When its list is exactly
  // [-1], the given list replaces it. An empty resulting list removes the subscriber.
  void Abonner(TObject* abonne, std::span<const TypeEventId> ids) override;
  void Abonner(TObject* abonne, std::initializer_list<TypeEventId> ids) {
    Abonner(abonne, std::span<const TypeEventId>(ids.begin(), ids.size()));
  }
  void Desabonner(TObject* abonne) override;
  void Notifier(TypeEventId id, TObject* donnee) override;

  // The subscriber's list (the empty list when it is not subscribed).
  TypeListeEventId Abonnements(TObject* abonne) const;
  // Whether any subscriber is registered: a publisher without any can skip making what it
  // would only have handed to them.
  bool AAbonnes() const;

 protected:
  void* ObtenirInterface(const TGUID& iid) override;

 private:
  std::unique_ptr<TAssociationObjetTypeListeEventId> abonnements_;  // made by the first Abonner
};

class TObjetAbonne : public TObjetInterfacable, public IObjetAbonne {
  VELCOR_CLASSE(TObjetAbonne, TObjetInterfacable)
 public:
  TObjetAbonne() = default;

  void SAbonner(IObjetAbonnant* editeur, std::span<const TypeEventId> ids) override;
  void SAbonner(IObjetAbonnant* editeur, std::initializer_list<TypeEventId> ids) {
    SAbonner(editeur, std::span<const TypeEventId>(ids.begin(), ids.size()));
  }
  void SeDesabonner(IObjetAbonnant* editeur) override;
  bool RecevoirNotification(TObject* editeur, TypeEventId id, TObject* donnee) final {
    return SurNotification(editeur, id, donnee);
  }

  // Answering false stops the publication at this subscriber. The base answers true.
  virtual bool SurNotification(TObject* editeur, TypeEventId id, TObject* donnee);

 protected:
  void* ObtenirInterface(const TGUID& iid) override;
};
