/*
 * Declares the three parameters of the test order, computes its result and registers both test
 * orders; slots 0, 1 and 2 must match the order and types the accessors cast to.
 */
#include "tests/network/OrdresEssai.h"

VELCOR_PROPRIETES(TOrdreEssai, Propriete(0, "Nombre", "INTEGER", tkInteger), Propriete(1, "Texte", "STRING", tkLString),
                  Propriete(2, "Total", "INTEGER", tkInteger))

TErreur* TOrdreEssai::Executer() {
  ++Executions;
  // A failed run still counts in Executions and leaves Total untouched.
  if (Nombre().Valeur() < 0) return new TErreur("negatif");
  Total().SetValeur(2 * Nombre().Valeur());
  return nullptr;
}

TListeParametresPublies* TOrdreEssai::CreerParametresPublies() {
  TListeParametresPublies* liste = TOrdreReseau::CreerParametresPublies();
  auto* reseau = static_cast<TListeParametresPubliesReseau*>(liste);
  reseau->Item(1)->DefinirTransmission(3, nullptr);
  reseau->Item(2)->DefinirTransmission(2, nullptr);
  return liste;
}

void EnregistrerOrdresEssai() {
  EnregistrerClasseOrdre(TOrdreEssai::ClasseStatique(), &TOrdreEssai::ProprietesPropres);
  EnregistrerClasseOrdre(TOrdreVide::ClasseStatique(), nullptr);
}
