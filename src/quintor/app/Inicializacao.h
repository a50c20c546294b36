#pragma once

namespace quintor {

// The whole start-up of the program, after the application object and kit::IniciaPrograma: the
// single instance per user ("Uma instância do Quintor já se encontra aberta!"), the data module
// (creation, connection and upgrade of the database), the login, the splash while the main window
// and the long-lived forms are created, then the message loop. Answers the process exit code: 0
// after the loop, a refused second instance or a cancelled login; 1 when the database could not be
// connected (the data module has shown why).
int ExecutaQuintor();

} // namespace quintor
