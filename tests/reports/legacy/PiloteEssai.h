/*
 * Passes each printer-driver call on to the fake driver it owns and replaces part of the answer
 * only where an optional field is set. The fields are read at every call, so a test can change
 * them between calls.
 */
#pragma once
// The fake printers with what a test needs changed: the list, the default name, the page in dots.

#include <optional>

#include "platform/ui/ImprimanteFactice.h"

namespace velcor::rapports::ancien::test {

class PiloteEssai : public platform::PiloteImpression {
 public:
  explicit PiloteEssai(const std::string& dossier) : factice_(platform::PiloteFactice(dossier)) {}
  // A list set but empty is returned as such, giving no printers; only an unset one falls back to
  // the fake driver's names.
  std::optional<std::vector<std::string>> NomsImposes;
  std::optional<std::string> DefautImpose;
  // The printable area in dots (portrait; exchanged in landscape), and the resolution.
  std::optional<QSize> PageImposee;
  std::optional<int> ResolutionImposee;

  std::vector<std::string> Noms() override { return NomsImposes ? *NomsImposes : factice_->Noms(); }
  std::string NomParDefaut() override { return DefautImpose ? *DefautImpose : factice_->NomParDefaut(); }
  platform::ReglagesImprimante ReglagesDuPilote(const std::string& nom) override { return factice_->ReglagesDuPilote(nom); }
  std::vector<platform::FormatPapier> Formats(const std::string& nom) override { return factice_->Formats(nom); }
  platform::GeometrieImpression Geometrie(const std::string& nom, const platform::ReglagesImprimante& r) override {
    platform::GeometrieImpression g = factice_->Geometrie(nom, r);
    if (ResolutionImposee) g.ResolutionX = g.ResolutionY = *ResolutionImposee;
    if (PageImposee) {
      // With 4960 by 7016 imposed, landscape settings give a width of 7016 and a height of 4960.
      const bool paysage = r.Orientation == platform::kOrientationPaysage;
      g.LargeurPage = paysage ? PageImposee->height() : PageImposee->width();
      g.HauteurPage = paysage ? PageImposee->width() : PageImposee->height();
    }
    return g;
  }
  std::unique_ptr<platform::TravailImpression> Commencer(const std::string& nom, const platform::ReglagesImprimante& r,
                                                         const std::string& titre) override {
    // The imposed page and resolution are not passed on here: the job gets only the caller's
    // settings.
    return factice_->Commencer(nom, r, titre);
  }

 private:
  std::unique_ptr<platform::PiloteImpression> factice_;
};

}  // namespace velcor::rapports::ancien::test
