#include "exchange/export/EtatExport.h"

namespace velcor::echange {

TEtatExport EtatExport;

void ReinitialiserEtatExport() { EtatExport = TEtatExport(); }

}  // namespace velcor::echange
