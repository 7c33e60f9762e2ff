#pragma once
// The start of every process with a screen, the program's and the tests':
// one function, so that a step left out of it fails the tests.

#include <QApplication>
#include <memory>

namespace ui {

// The process prepared (processo::preparaProcesso), the application made,
// the program's look (impostaAspetto) and Qt's own texts in Italian
// (traduciQt; without them the program still starts, those texts in
// English). Before the first window; argc must outlive the application.
std::unique_ptr<QApplication> avviaApplicazione(int &argc, char **argv);

} // namespace ui
