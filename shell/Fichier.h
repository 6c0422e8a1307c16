#pragma once
// The document-file component: what the program knows of an open document (the base, the user
// configuration): whether it is loaded, modified, active, its folder and name. Each setter stores
// the value and fires its event only when the value changes; unloading a modified file clears the
// modified mark after the load event (OnCharge, then OnModifie).

#include <functional>
#include <string>

namespace velcor::shell {

// The folder a file starts with, before any is given.
inline const std::string kRepertoireParDefaut = ".";

class TFichier {
 public:
  bool Consulte() const { return consulte_; }
  bool Charge() const { return charge_; }
  bool Modifie() const { return modifie_; }
  bool Active() const { return active_; }
  const std::string& Repertoire() const { return repertoire_; }
  const std::string& NomFichier() const { return nomFichier_; }

  void SetConsulte(bool valeur) { consulte_ = valeur; }
  void SetCharge(bool valeur);
  void SetModifie(bool valeur);
  void SetActive(bool valeur, int argument = 0);
  // A trailing separator is dropped, except from a root ("/", or a drive root such as "C:\").
  void SetRepertoire(const std::string& valeur);
  void SetNomFichier(const std::string& valeur);

  std::function<void(TFichier&)> OnCharge;
  std::function<void(TFichier&)> OnModifie;
  std::function<void(TFichier&)> OnNomFichier;
  std::function<void(TFichier&, bool valeur, int argument)> OnActivation;

 private:
  bool consulte_ = false;
  bool charge_ = false;
  bool modifie_ = false;
  bool active_ = false;
  std::string repertoire_ = kRepertoireParDefaut;
  std::string nomFichier_;
};

// The folder without its trailing separator (roots keep theirs).
std::string NormaliserRepertoire(const std::string& dossier);

}  // namespace velcor::shell
