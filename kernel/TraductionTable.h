#pragma once
// The rows of the translation dictionary as a kernel table, so that tracing, checks and the XML
// export of the referential apply to it. `TTraduction` is the article class: Cle (string),
// IdRessource (Integer), Module (Cardinal), ChaineUnicode (the text, owned by the row) and
// FragmentHtml (the text as HTML, owned by the row, made by the first HTML lookup).
// `TTableTraductions` is a table of them without base, page size 1024, with the key index
// "IDX_TraductionParCle" (equal keys allowed; keys compare as string columns do, without case)
// and the resource index "IDX_TraductionParIdRessource" (identifier then module, unique unless
// both are 0). Freeing the table frees every row's text and fragment.
// Like every kernel table it exists only inside the kernel's start-up (it needs the column
// classes and the referential).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "kernel/Article.h"
#include "kernel/Table.h"
#include "platform/core/Modules.h"

class TChaineUnicode;
class TFragmentHtml;

class TTraduction : public TArticle {
  VELCOR_ARTICLE(TTraduction, TArticle)
 public:
  using TArticle::TArticle;
  static constexpr int32_t kCle = 0;
  static constexpr int32_t kIdRessource = 1;
  static constexpr int32_t kModule = 2;
  static constexpr int32_t kChaineUnicode = 3;
  static constexpr int32_t kFragmentHtml = 4;

  std::string Cle() const { return GetString(kCle); }
  void SetCle(const std::string& cle) { SetString(kCle, cle); }
  int32_t IdRessource() const { return GetInteger(kIdRessource); }
  void SetIdRessource(int32_t id) { SetInteger(kIdRessource, id); }
  velcor::platform::HandleModule Module() const { return GetCardinal(kModule); }
  void SetModule(velcor::platform::HandleModule module) { SetCardinal(kModule, module); }
  TChaineUnicode* ChaineUnicode() const;
  void SetChaineUnicode(TChaineUnicode* chaine);
  TFragmentHtml* FragmentHtml() const;
  void SetFragmentHtml(TFragmentHtml* fragment);

  // A transient article standing for no row, to be given back with Liberer.
  static TTraduction* Transitoire();
};

class TTableTraductions : public TTable {
  VELCOR_CLASSE(TTableTraductions, TTable)
 public:
  TTableTraductions();
  ~TTableTraductions() override;

  int32_t IndexParCle() const { return indexParCle_; }
  int32_t IndexParIdRessource() const { return indexParIdRessource_; }

  // The article takes the key (or identifier and module) and is sought in the index; unless the
  // search ran past the last key it becomes a copy of the row found (the first of that key).
  // True only for an exact match.
  bool ChercherParCle(std::string_view cle, TTraduction& article);
  bool ChercherParRessource(int32_t idRessource, velcor::platform::HandleModule module, TTraduction& article);

  // The number (from 1) of the first row of the key, or of the identifier and module; MaxInt when
  // none. The same searches without a copy: what every lookup of a text goes through.
  int32_t NumeroParCle(std::string_view cle);
  int32_t NumeroParRessource(int32_t idRessource, velcor::platform::HandleModule module);
  // A row's text and fragment (nullptr for a row that has none).
  TChaineUnicode* ChaineUnicode(int32_t numero) const;
  TFragmentHtml* FragmentHtml(int32_t numero) const;

  // Writes the article as a new row; false when the table refuses it (the article's text and
  // fragment, then no row's, are freed).
  bool Ajouter(TTraduction& article);
  // The row handle of row number `numero` (from 1), valid until the end of the current turn.
  TTraduction* Traduction(int32_t numero);

 private:
  bool Chercher(TTraduction& article, int32_t index);
  int32_t Numero(TArticle& cle, int32_t index);
  TObject* Objet(int32_t numero, int32_t position) const;

  int32_t indexParCle_ = -1;
  int32_t indexParIdRessource_ = -1;
  // One private row holding the key sought, and a handle on it.
  std::unique_ptr<TCustomTable> recherche_;
  std::unique_ptr<TTraduction> cle_;
};
