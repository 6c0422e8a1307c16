#pragma once
// TMethodesCalendrier ties school weeks and school-year months to dates. Week 1 begins on
// the first day of the school year (a Monday given by the caller), week n on first day +
// 7 × (n − 1); school-year months are numbered 1 to 13 from the month of the first day.
// Dates are day counts from 30 December 1899; names and formats are French.

#include <string>

using TDateTime = double;

class TMethodesCalendrier {
 public:
  TMethodesCalendrier() = delete;

  // Days of the month; February has 29 in leap years.
  static int NombreJoursDuMois(int annee, int mois);

  // With semainesCalendaires the ISO 8601 week of the date; otherwise the school week
  // counted on whole days, so dates before the first day give 0 or less.
  static int NumeroSemaine(bool semainesCalendaires, TDateTime date, TDateTime premierJour);

  // The Monday of the date's week for Monday to Thursday, the next Monday for Friday to
  // Sunday (a whole day).
  static TDateTime LundiDeLaSemaine(TDateTime date);

  // The label of school week n: its ISO week with semainesCalendaires, else n.
  static std::string LibelleSemaine(int n, bool semainesCalendaires, TDateTime premierJour);

  // The calendar month (1..12) of school-year month n.
  static int NumeroMois(int n, TDateTime premierJour);

  // The first day of school-year month n; with versLundi moved back to a Monday.
  static TDateTime DebutDuMois(int n, bool versLundi, TDateTime premierJour);

  // premierJour + 7 × n as a short date ("dd/mm/yyyy"), so n = 0 gives the first day.
  static std::string DateDeLaSemaine(int n, TDateTime premierJour);

  // The French long or short name of month 1..12, first letter upper-cased on demand.
  static std::string NomDuMois(int mois, bool nomLong, bool majuscule);

  // The first and last school weeks of school-year month n; the first is at least 1,
  // the last is capped at 52 with plafonnerDerniere.
  static void SemainesDuMois(int n, int& premiere, TDateTime premierJour, int& derniere,
                             bool plafonnerDerniere);

  // The month a week belongs to (the one holding four or more of its days), as a
  // school-year month and a calendar month, with that month's first and last weeks: weeks
  // with fewer than four days in the month are left out, the last capped at 52.
  static void MoisDeLaSemaine(int semaine, int& premiere, int& moisScolaire, int& moisCalendaire,
                              int& derniere, TDateTime premierJour);
};
