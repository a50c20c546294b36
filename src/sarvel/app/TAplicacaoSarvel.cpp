#include "sarvel/app/TAplicacaoSarvel.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/DbError.h"

using namespace Qt::StringLiterals;

namespace sarvel {

TAplicacaoSarvel::TAplicacaoSarvel(int& argc, char** argv) : QApplication(argc, argv) {}

bool TAplicacaoSarvel::notify(QObject* receiver, QEvent* event)
{
    return ApplicationEvents1Exception([this, receiver, event] { return QApplication::notify(receiver, event); });
}

bool ApplicationEvents1Exception(const std::function<bool()>& entrega)
{
    try {
        return entrega();
    } catch (const db::DbError& e) {
        kit::TMensagens::MSG_Erro(e.message());
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace sarvel
