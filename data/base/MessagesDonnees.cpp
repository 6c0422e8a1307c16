#include "data/base/MessagesDonnees.h"

TCrochet<int32_t(const std::string&, uint8_t, uint8_t)> MessageDlgDonnees{"MessageDlgDonnees", "screens/admin/BrancherClient", NonBranche};

int32_t MessageDonnees(const std::string& texte, uint8_t genre, uint8_t boutons) {
  return MessageDlgDonnees ? MessageDlgDonnees(texte, genre, boutons) : 0;
}
