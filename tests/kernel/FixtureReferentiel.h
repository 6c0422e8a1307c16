#pragma once
// Shared by the referential and XML-export tests: each test starts from an empty schema tree
// (node order and addresses follow registration order) and leaves an empty one, and an
// exported document can be checked by a reader other than ours.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ArticlesIndex.h"
#include "foundation/ServiceVelcor.h"
#include "kernel/Referentiel.h"
#include "platform/core/DocumentXml.h"

class FixtureReferentielVide : public ::testing::Test {
 protected:
  void SetUp() override { TReferentielManager::Detenteur().Creer(); }
  void TearDown() override {
    TServicesApplication::ExecuterTout();
    TReferentielManager::Detenteur().Creer();
  }
};

// Writes the document to a file of the build folder and asks xmllint whether it is well formed.
inline bool XmlBienForme(const velcor::platform::NoeudXml& racine, const char* nom) {
  const std::string chemin = std::string(VELCOR_BINARY_DIR) + "/" + nom;
  if (!velcor::platform::EnregistrerDocumentXml(racine, chemin)) return false;
  const int code = std::system(("xmllint --noout '" + chemin + "'").c_str());
  std::remove(chemin.c_str());
  return code == 0;
}
