#pragma once
// TClasseNonInstanciable: the base of classes that only carry class operations
// (bit sets, files, paths, directories). Nothing prevents making one, and none is ever made;
// deriving from it only says that the class is a holder of static operations.

class TClasseNonInstanciable {
protected:
  TClasseNonInstanciable() = default;
};

