#pragma once
// The automatic creation of TD parts or options of a diploma, without a window: the default code
// and name the window proposes, the code and name of each part (a counter of at least two digits
// in place of the first "##", or before a name without one), the checks of the typed values, and
// the creation loop.
//
// The counter starts after the number of parts the target partition holds. A generated name or
// code keeps its counter whole: it is cut at its length (30 for a name, 16 for a code), except
// that when the cut would reach the counter, the text before the "##" is shortened instead. A name already held in the
// partition is passed over (the counter goes on); any other refusal (the right, the server) counts,
// and the loop stops after as many refusals in a row as parts were asked for. The right to create
// parts is checked before anything is tried.

#include <cstddef>
#include <cstdint>
#include <string>

namespace velcor::ecrans {

// The counter as written in the names: two digits at least ("01", "10", "100").
std::string TexteCompteurComposant(int32_t compteur);

// The default name: the diploma's name, shortened to 26 (TD) or 27 (options) less the code's
// length and the partition name's when longer, then " ", the partition's name and " TD##" or " Op##".
std::string NomParDefautComposants(bool modeTD, const std::string& nomDiplome, const std::string& codeDiplome,
                                   const std::string& nomPartition);

// The counter put in place of the first "##" of a text (or, with `devantSansMarque`, before a text
// without one; else such a text unchanged), the whole kept within `limite` characters with the
// counter kept.
std::string PlacerCompteurComposant(const std::string& texte, const std::string& compteur, size_t limite,
                                    bool devantSansMarque);
// The code of a part: the typed code with its counter when it differs from the diploma's code,
// else the diploma's code; at most 16 characters.
std::string CodeComposantGenere(const std::string& saisi, const std::string& codeDiplome, const std::string& compteur);
// The name of a part: the typed name with its counter; at most 30 characters.
std::string NomComposantGenere(const std::string& saisi, const std::string& compteur);

// The checks of the three fields as they are typed: the key of the message to show (nullptr when
// none) and the text cut back to what the field may hold.
enum class ChampComposants : uint8_t { Code, Nom, Nombre };
const char* ControlerSaisieComposants(ChampComposants champ, std::string& texte);

struct DemandeCreationComposants {
  bool ModeTD = true;
  uint32_t Classe = 0;     // the diploma (resource record number)
  uint32_t Partition = 0;  // TD mode: the chosen partition (record number); options: unused
  std::string Code;
  std::string Nom;
  std::string Nombre;      // as typed
  bool HorsEnseignement = false;
};

struct BilanCreationComposants {
  // Nothing tried: the key of the message that says why (nullptr when the loop ran).
  const char* Erreur = nullptr;
  int32_t Demandees = 0;
  int32_t Creees = 0;
  bool Interrompue = false;  // stopped by refusals in a row
};

// Runs the creation. The resource table is left on the diploma.
BilanCreationComposants CreerComposants(const DemandeCreationComposants& demande);

// The text that tells how many parts were made when fewer than asked (empty otherwise).
std::string TexteBilanCreationComposants(const BilanCreationComposants& bilan);

}  // namespace velcor::ecrans
