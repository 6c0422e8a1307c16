/*
 * Runs one blocking libcurl transfer with its own handle, gathering the body in a local buffer
 * through a callback. The buffer is moved into the answer only once the transfer and both queries
 * about it have succeeded, so a partial body is never returned.
 */
#include "platform/core/Telechargement.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace velcor::platform {

namespace {

struct Reception {
  std::string octets;
  std::size_t tailleMax = 0;
};

// Returning fewer bytes than were offered makes libcurl fail the transfer. With a cap of 100 and
// 90 bytes held, a block of 10 is kept and one of 11 ends it.
size_t Recevoir(char* donnees, size_t taille, size_t nombre, void* contexte) {
  auto* reception = static_cast<Reception*>(contexte);
  const size_t n = taille * nombre;
  if (reception->octets.size() + n > reception->tailleMax) return 0;  // stops the transfer
  reception->octets.append(donnees, n);
  return n;
}

}  // namespace

std::optional<ReponseTelechargement> Telecharger(const std::string& adresse, const LimitesTelechargement& limites,
                                                 const std::string& agent) {
  static std::once_flag initialisation;
  std::call_once(initialisation, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> requete(curl_easy_init(), &curl_easy_cleanup);
  if (!requete) return std::nullopt;
  Reception reception;
  reception.tailleMax = limites.tailleMax;
  CURL* r = requete.get();
  curl_easy_setopt(r, CURLOPT_URL, adresse.c_str());
  curl_easy_setopt(r, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(r, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(r, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(r, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(r, CURLOPT_USERAGENT, agent.c_str());
  // Keeps libcurl from using signals for its time limits, which would affect the whole process.
  curl_easy_setopt(r, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(r, CURLOPT_CONNECTTIMEOUT_MS, limites.connexionMs);
  curl_easy_setopt(r, CURLOPT_TIMEOUT_MS, limites.totalMs);
  // Refuses an announced length over the cap before the body is read; Recevoir covers answers that
  // announce none.
  curl_easy_setopt(r, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limites.tailleMax));
  curl_easy_setopt(r, CURLOPT_FRESH_CONNECT, 1L);
  curl_easy_setopt(r, CURLOPT_WRITEFUNCTION, &Recevoir);
  curl_easy_setopt(r, CURLOPT_WRITEDATA, &reception);
  ReponseTelechargement reponse;
  curl_off_t longueur = -1;
  // An HTTP error such as 404 still counts as a completed transfer here, and reaches the caller
  // through `statut`.
  if (curl_easy_perform(r) != CURLE_OK || curl_easy_getinfo(r, CURLINFO_RESPONSE_CODE, &reponse.statut) != CURLE_OK ||
      curl_easy_getinfo(r, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &longueur) != CURLE_OK)
    return std::nullopt;
  reponse.longueurAnnoncee = longueur;
  reponse.octets = std::move(reception.octets);
  return reponse;
}

}  // namespace velcor::platform
