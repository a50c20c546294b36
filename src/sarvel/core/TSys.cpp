/*
 * Defines the single Sys instance and two helpers: nivelSupervisor forwards to the kit's level
 * test, and nomeAlias turns an alias into its name.
 */
#include "sarvel/core/TSys.h"

#include "sarvel/core/U_Tipos.h"

#include "kit/RotinasComuns.h"

namespace sarvel {

TSys Sys;

bool nivelSupervisor(const QString& nivel)
{
    return kit::NivelSupervisor(nivel);
}

QString nomeAlias(TPathDirBDE alias)
{
    switch (alias) {
    case TPathDirBDE::N_CADASTRO: return QStringLiteral("N_CADASTRO");
    case TPathDirBDE::N_VENDAS: return QStringLiteral("N_VENDAS");
    case TPathDirBDE::N_ESTOQUE: return QStringLiteral("N_ESTOQUE");
    case TPathDirBDE::N_CTACOR: return QStringLiteral("N_CTACOR");
    case TPathDirBDE::N_CTAREC: return QStringLiteral("N_CTAREC");
    case TPathDirBDE::N_CTAPAG: return QStringLiteral("N_CTAPAG");
    case TPathDirBDE::N_CHEQREC: return QStringLiteral("N_CHEQREC");
    case TPathDirBDE::N_COMPRAS: return QStringLiteral("N_COMPRAS");
    }
    // Reached only by a value outside the listed enumerators, which gets an empty name.
    return {};
}

} // namespace sarvel
