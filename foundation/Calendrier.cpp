/*
 * Converts between dates, school weeks and school-year months without keeping any state: every
 * result is worked out from the arguments. School weeks are seven-day steps from the first day,
 * and school-year months are offsets from its month that roll over into the next year.
 * MoisDeLaSemaine ties the two: it picks the month of a week, gets that month's span from
 * SemainesDuMois, then trims the end weeks that belong more to a neighbouring month.
 */
#include "foundation/Calendrier.h"

#include <cmath>

#include "platform/core/CalendrierFrancais.h"

namespace pf = velcor::platform;

namespace {

constexpr int kDerniereSemaine = 52;

TDateTime DebutDeSemaine(int n, TDateTime premierJour) {
  return pf::JourEntier(premierJour) + 7.0 * (n - 1);
}

}  // namespace

int TMethodesCalendrier::NombreJoursDuMois(int annee, int mois) { return pf::NombreJoursDuMois(annee, mois); }

int TMethodesCalendrier::NumeroSemaine(bool semainesCalendaires, TDateTime date, TDateTime premierJour) {
  if (semainesCalendaires) return pf::SemaineIso(date);
  const double jours = static_cast<double>(pf::JourEntier(date)) - pf::JourEntier(premierJour);
  // Floor rather than truncation keeps earlier days out of week 1: the day before the first day
  // gives floor(-1/7) + 1 = 0.
  return static_cast<int>(std::floor(jours / 7)) + 1;
}

TDateTime TMethodesCalendrier::LundiDeLaSemaine(TDateTime date) {
  const int jour = pf::JourIsoDeLaSemaine(date);
  // Thursday (4) goes back 3 days, Friday (5) goes forward 3 and Sunday (7) forward 1.
  const int decalage = jour <= 4 ? 1 - jour : 8 - jour;
  return pf::JourEntier(date) + decalage;
}

std::string TMethodesCalendrier::LibelleSemaine(int n, bool semainesCalendaires, TDateTime premierJour) {
  return std::to_string(semainesCalendaires ? pf::SemaineIso(DebutDeSemaine(n, premierJour)) : n);
}

int TMethodesCalendrier::NumeroMois(int n, TDateTime premierJour) {
  const int mois = pf::DecoderDate(premierJour).Mois + n - 1;
  return mois > 12 ? mois - 12 : mois;
}

TDateTime TMethodesCalendrier::DebutDuMois(int n, bool versLundi, TDateTime premierJour) {
  const pf::DateCivile premier = pf::DecoderDate(premierJour);
  int annee = premier.Annee;
  int mois = premier.Mois + n - 1;
  // With a first day in September, n = 5 gives 9 + 5 - 1 = 13, hence January of the next year.
  while (mois > 12) {
    mois -= 12;
    ++annee;
  }
  while (mois < 1) {
    mois += 12;
    --annee;
  }
  TDateTime debut = pf::EncoderDate(annee, mois, 1);
  if (versLundi) debut -= pf::JourIsoDeLaSemaine(debut) - 1;
  return debut;
}

std::string TMethodesCalendrier::DateDeLaSemaine(int n, TDateTime premierJour) {
  return pf::DateCourte(premierJour + 7.0 * n);
}

std::string TMethodesCalendrier::NomDuMois(int mois, bool nomLong, bool majuscule) {
  std::string nom(nomLong ? pf::NomMoisLong(mois) : pf::NomMoisCourt(mois));
  if (majuscule && !nom.empty() && nom[0] >= 'a' && nom[0] <= 'z') nom[0] = static_cast<char>(nom[0] - 'a' + 'A');
  return nom;
}

void TMethodesCalendrier::SemainesDuMois(int n, int& premiere, TDateTime premierJour, int& derniere,
                                        bool plafonnerDerniere) {
  const int jour0 = pf::JourEntier(premierJour);
  const int debut = pf::JourEntier(DebutDuMois(n, false, premierJour));
  const pf::DateCivile mois = pf::DecoderDate(debut);
  const int fin = debut + pf::NombreJoursDuMois(mois.Annee, mois.Mois) - 1;
  // Integer division truncates toward zero, as the weeks of a month before the first day
  // must all fold onto week 1.
  premiere = (debut - jour0) / 7 + 1;
  if (premiere < 1) premiere = 1;
  derniere = (fin - jour0) / 7 + 1;
  if (plafonnerDerniere && derniere > kDerniereSemaine) derniere = kDerniereSemaine;
}

void TMethodesCalendrier::MoisDeLaSemaine(int semaine, int& premiere, int& moisScolaire, int& moisCalendaire,
                                         int& derniere, TDateTime premierJour) {
  const TDateTime debut = DebutDeSemaine(semaine, premierJour);
  const pf::DateCivile s = pf::DecoderDate(debut);
  const pf::DateCivile e = pf::DecoderDate(debut + 6);
  // A week ending on day 3 has four days in the old month and keeps it; one ending on day 4 goes
  // to the new month.
  const bool moisDuDebut = (s.Mois == e.Mois && s.Annee == e.Annee) || e.Jour < 4;
  const pf::DateCivile& m = moisDuDebut ? s : e;
  const pf::DateCivile premier = pf::DecoderDate(premierJour);

  moisCalendaire = m.Mois;
  // January in a year begun in September gives 1 + 12 - 9 + 1 = 5.
  moisScolaire = m.Mois + (m.Annee != premier.Annee ? 12 : 0) - premier.Mois + 1;
  // Left uncapped because a week may still come off below: 53 must become 52, while capping first
  // would end at 51.
  SemainesDuMois(moisScolaire, premiere, premierJour, derniere, false);

  const TDateTime premierDuMois = pf::EncoderDate(m.Annee, m.Mois, 1);
  const TDateTime dernierDuMois = premierDuMois + pf::NombreJoursDuMois(m.Annee, m.Mois) - 1;
  // A month starting on Friday or later has at most three days in its first week, which then
  // counts for the month before. School month 1 has none before it and keeps its week.
  if (moisScolaire > 1 && pf::JourIsoDeLaSemaine(premierDuMois) >= 5) ++premiere;
  if (moisScolaire <= 12 && pf::JourIsoDeLaSemaine(dernierDuMois) <= 3) --derniere;
  if (derniere > kDerniereSemaine) derniere = kDerniereSemaine;
}
