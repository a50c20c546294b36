#include "kit/ValidaIE.h"

#include <gtest/gtest.h>

namespace {

// Per state the examples of the finance offices' published sheets (one per accepted format), each
// check digit verified by hand with the state's rule; the same numbers with a changed digit fail.
struct Caso
{
    const char* uf;
    const char* ie;
    const char* alterada;   // one check digit changed
};

const Caso casos[] = {
    {"AC", "01.004.823/001-12", "01.004.823/001-13"},
    {"AL", "240000048", "240000049"},
    {"AP", "030123459", "030123458"},
    {"AM", "04.145.871-0", "04.145.871-1"},
    {"BA", "123456-63", "123456-64"},          // 8 digits, mod 10
    {"BA", "612345-57", "612345-58"},          // 8 digits, mod 11
    {"BA", "1000003-06", "1000003-07"},        // 9 digits
    {"CE", "06000001-5", "06000001-6"},
    {"DF", "07300001001-09", "07300001001-08"},
    {"ES", "999999990", "999999991"},
    {"GO", "10.987.654-7", "10.987.654-8"},
    {"MA", "12.000.038-5", "12.000.038-6"},
    {"MT", "0013000001-9", "0013000001-8"},
    {"MS", "283123451", "283123452"},
    {"MG", "062.307.904/0081", "062.307.904/0082"},
    {"PA", "15-999999-5", "15-999999-6"},
    {"PB", "06000001-5", "06000001-4"},
    {"PR", "123.45678-50", "123.45678-51"},
    {"PE", "0321418-40", "0321418-41"},        // e-Fisco, 9 digits
    {"PE", "18.1.001.0000004-9", "18.1.001.0000004-8"},   // old, 14 digits
    {"PI", "012345679", "012345678"},
    {"RJ", "99.999.99-3", "99.999.99-4"},
    {"RN", "20.040.040-1", "20.040.040-2"},    // 9 digits
    {"RN", "20.0.040.040-0", "20.0.040.040-1"},   // 10 digits
    {"RS", "224/3658792", "224/3658793"},
    {"RO", "101.62521-3", "101.62521-4"},      // old, 9 digits
    {"RO", "0000000062521-3", "0000000062521-4"},   // new, 14 digits
    {"RR", "24006628-1", "24006628-2"},
    {"SC", "251.040.852", "251.040.853"},
    {"SP", "110.042.490.114", "110.042.490.115"},
    {"SP", "P-01100424.3/002", "P-01100424.4/002"},   // rural producer
    {"SE", "27123456-3", "27123456-4"},
    {"TO", "29.01.022783-6", "29.01.022783-7"},   // 11 digits
    {"TO", "29.022783-6", "29.022783-5"},          // 9 digits
};

TEST(ValidaIE, PublishedExamplesAndAChangedCheckDigit)
{
    for (const Caso& c : casos) {
        const QString uf = QString::fromLatin1(c.uf);
        EXPECT_TRUE(kit::ValidaIE(QString::fromLatin1(c.ie), uf)) << c.uf << " " << c.ie;
        EXPECT_FALSE(kit::ValidaIE(QString::fromLatin1(c.alterada), uf)) << c.uf << " " << c.alterada;
    }
}

TEST(ValidaIE, WrongLengthsLettersStateAndSeparators)
{
    struct Ruim
    {
        const char* uf;
        const char* ie;
        bool esperado;
    };
    const Ruim casos[] = {
        {"SP", "11004249011", false},       // one digit short
        {"SP", "1100424901140", false},     // one digit more
        {"SP", "110.042.490.11A", false},   // a letter
        {"RJ", "99 999 99-3", false},       // blanks are not separators
        {"SP", "", false},
        {"XX", "110042490114", false},      // unknown state
        {"sp", "110042490114", true},       // state in lower case
        {"MG", "110042490114", false},      // another state's number
        {"RJ", "P99999993", false},         // the rural mark is São Paulo's only
        {"AL", "250000048", false},         // AL starts with 24
        {"RR", "25006628-1", false},        // RR starts with 24
    };
    for (const Ruim& c : casos) {
        EXPECT_EQ(kit::ValidaIE(QString::fromLatin1(c.ie), QString::fromLatin1(c.uf)), c.esperado) << c.uf << " " << c.ie;
    }
}

} // namespace
