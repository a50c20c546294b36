#pragma once

#include <QApplication>

#include <functional>

namespace kit {

// The application object of both programs, with their exception net: an exception that no
// handler of a form caught and that reaches the event loop is shown through TMensagens.MSG_Erro
// with its text (the engine's message for a database error), and the program goes on with the
// next event instead of losing it or ending.
//
// Notes:
// - Qt delivers every event through notify(); an exception leaving a handler is caught there,
//   before it could cross Qt's own frames.
class TAplicacao : public QApplication
{
    Q_OBJECT
public:
    TAplicacao(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Runs one delivery; an exception it raises is shown through TMensagens.MSG_Erro and answered as
// "not handled" (false).
bool EntregaProtegida(const std::function<bool()>& entrega);

} // namespace kit
