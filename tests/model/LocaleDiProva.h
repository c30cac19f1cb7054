// The model must not depend on the C library's locale. QCoreApplication adopts
// the locale of the environment; when a run asks for the Italian one, make sure
// it really is in force (a missing locale would make that run prove nothing).
#pragma once

#include <QtTest>
#include <clocale>
#include <cstring>

inline void verificaLocaleC()
{
    const QByteArray atteso = qgetenv("VOLTERNA_C_LOCALE_ATTESO");
    if (atteso.isEmpty())
        return;
    const char* attuale = std::setlocale(LC_NUMERIC, nullptr);
    QVERIFY2(attuale && atteso == attuale,
             qPrintable(QStringLiteral("C locale %1 not in force (got %2); is it installed?")
                            .arg(QString::fromLatin1(atteso), QString::fromLatin1(attuale ? attuale : "none"))));
    QCOMPARE(std::localeconv()->decimal_point, ",");
}
