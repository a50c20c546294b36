#include "quintor/core/PastaSincronizada.h"

#include "platform/os/Paths.h"
#include "quintor/core/U_CPR001.h"

#include <QDir>

namespace quintor {

QString PastaSincronizada()
{
    const QString valor = LeIni(QStringLiteral("DADOS"), QStringLiteral("DropBox")).trimmed();
    if (valor.isEmpty()) {
        return QString();
    }
    return QDir::cleanPath(os::localPath(valor));
}

} // namespace quintor
