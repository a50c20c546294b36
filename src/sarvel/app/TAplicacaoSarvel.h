#pragma once

#include <QApplication>

#include <functional>

namespace sarvel {

// The program's application object: every exception that no handler of a form caught and that
// reaches the event loop is shown through TMensagens.MSG_Erro with its text (the application's
// exception handler), and the program goes on with the next event.
//
// Notes:
// - Qt delivers events through notify(); an exception leaving an event handler is caught there,
//   before it could cross Qt's own frames.
class TAplicacaoSarvel : public QApplication
{
    Q_OBJECT
public:
    TAplicacaoSarvel(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Runs one delivery; an exception it raises is shown through TMensagens.MSG_Erro (engine errors
// with the engine's message) and answered as "not handled" (false).
bool ApplicationEvents1Exception(const std::function<bool()>& entrega);

} // namespace sarvel
