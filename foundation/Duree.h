#pragma once
// TypeDureeStockee: a duration stored as a double counting days (1.0 = 24 hours), the
// value of duration columns and parameters (only the 8-byte double is ever written).
// Two durations compare equal within a relative tolerance of 1e-12.

struct TypeDureeStockee {
  double ValeurJours = 0.0;

  void Initialiser(double valeur) { ValeurJours = valeur; }
  double Valeur() const { return ValeurJours; }
  void Copier(const TypeDureeStockee& source) { ValeurJours = source.ValeurJours; }
  double Multiplier(double n) const { return ValeurJours * n; }

  // -1, 0 or +1; 0 when the two values are equal within max(min(|a|, |b|) × 1e-12, 1e-12).
  static int Comparer(double a, double b);
  bool EgaleA(double x) const { return Comparer(ValeurJours, x) == 0; }
  bool SuperieureA(double x) const { return Comparer(ValeurJours, x) > 0; }

  bool EstInfinie() const;
  bool EstNaN() const;
};
