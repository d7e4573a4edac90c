// SPDX-License-Identifier: GPL-3.0-or-later
// Sst_Load_Help_Links: the help page of each window in the configuration group SST_HELP_LINKS.
#include "MainTestSupport.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// Runs Sst_Load_Help_Links and checks what it leaves in the group SST_HELP_LINKS, reading values
// through IF->Knf and refusals from the log. The group lives in IF and is shared by the tests, so
// SetUp empties it before each one. A separate test reads the table of links directly and checks
// the form of its paths and its row counts.
const QString Grupa = QStringLiteral("SST_HELP_LINKS");

class LinkiPomocy : public RejestrProgramu
{
protected:
    void SetUp() override
    {
        RejestrProgramu::SetUp();
        // Val() without a key answers the group that the Exs just before it found, so the two
        // calls belong together in this order.
        if (IF->Konfiguracja.Exs(Grupa))
            IF->Konfiguracja.Val()->Clr();
    }

    static void wczytaj()
    {
        TvynParametry p;
        EXPECT_EQ(TvynTarvoIF::Sst_Load_Help_Links(&p), QVariant());
    }
    static QVariant link(const QString &klucz) { return IF->Knf(Grupa, klucz); }
    // Counts the log lines that report a key refused because it already exists in the group.
    int odmowy() const { return wpisyZ(QStringLiteral(" w grupie SST_HELP_LINKS - klucz już istnieje.")); }
};

}   // namespace

TEST_F(LinkiPomocy, TheFirstRegistrationOfAKeyStays)
{
    wczytaj();

    // Covers ordinary paths, one with an anchor, and rows holding an empty string or "brak". An
    // empty string is still a registered value, unlike the 0 answered for an unknown key.
    const struct
    {
        const char *klucz;
        const char *sciezka;
    } przypadki[] = {
        {"fmKntLst", "podrecznik:crm:kontrahenci"},
        {"fmWkgLst", "podrecznik:magazyn:grupy_kontroli_jakosci"},
        {"frZprPzEdc", "podrecznik:produkcja:edytuj_szczegoly_pozycji"},
        {"frPrdIloscDlg", "podrecznik:magazyn:asortyment:kompletuj"},
        {"frZprEdc", "podrecznik:produkcja:nowy_dokument_zpr"},
        {"frZamDostDlg", "podrecznik:produkcja:zapotrzebowanie"},
        {"fmZsrKorLst", "podrecznik:produkcja:korekta_zuzycia#globalna_korekta_zuzycia"},
        {"fmMszLst", "podrecznik:utrzymanie_ruchu:urzadzenia"},
        {"fmKalendarz", "podrecznik:pracownicy:kalendarz"},
        {"fmDpzRprLst", ""},
        {"frZsrEdc_", ""},
        {"frLczEdc", "brak"},
        {"frSzgEdc", "brak"},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(link(QString::fromUtf8(p.klucz)), QVariant(QString::fromUtf8(p.sciezka))) << p.klucz;

    // The later rows of the four keys written twice (frZprEdc, frZprPzEdc, frPrdIloscDlg,
    // frZamDostDlg) are skipped without an ERROR line.
    EXPECT_EQ(odmowy(), 0) << wpisy().filter(QStringLiteral("SST_HELP_LINKS")).join(u'\n').toStdString();
}

TEST_F(LinkiPomocy, ANameWithoutARowAnswersZeroAndKeysAreCaseSensitive)
{
    wczytaj();
    // The first name is fmKntLst in lower case, a key that does exist in its proper spelling.
    for (const QString &klucz : {QStringLiteral("fmkntlst"), QStringLiteral("fmNieMa")}) {
        EXPECT_EQ(link(klucz), QVariant(0)) << klucz.toStdString();
        // The closing quote is part of the pattern, so the whole key has to match, and each lookup
        // logs exactly one line.
        EXPECT_EQ(wpisyZ(QStringLiteral("ERROR | [IF->Knf] Nie zarejestrowano w kontenerze 'SST_HELP_LINKS' "
                                        "klucza o nazwie '")
                         + klucz + u'\''),
                  1);
    }
}

TEST_F(LinkiPomocy, ASecondRunChangesNothingAndLogsNothing)
{
    wczytaj();
    ASSERT_TRUE(IF->Konfiguracja.Exs(Grupa));
    // A copy, not a reference: the second run works on the same group, which would otherwise be
    // compared with itself.
    const TvynGrupaKonfiguracji przed = *IF->Konfiguracja.Val();
    EXPECT_EQ(przed.Size(), 119u);
    // The log also holds the first run's lines, so only the difference counts.
    const int poPierwszym = odmowy();

    wczytaj();

    EXPECT_EQ(odmowy() - poPierwszym, 0);
    ASSERT_TRUE(IF->Konfiguracja.Exs(Grupa));
    const TvynGrupaKonfiguracji &po = *IF->Konfiguracja.Val();
    // Has to stop the test on a mismatch, because the loop below checks only the end of the first
    // container while moving both iterators.
    ASSERT_EQ(po.Size(), przed.Size());
    for (auto a = przed.begin(), b = po.begin(); a != przed.end(); ++a, ++b) {
        EXPECT_EQ(a->first, b->first);
        EXPECT_EQ(a->second, b->second) << a->first.toStdString();
    }
}

TEST(TabelaLinkowPomocy, EveryPathHasTheManualsForm)
{
    // Requires one of ten sections, at least one further part and an optional anchor, as in
    // podrecznik:produkcja:korekta_zuzycia#globalna_korekta_zuzycia. Capitals, spaces and hyphens
    // do not match.
    const QRegularExpression forma(QStringLiteral("^podrecznik:(crm|zamowienia|produkcja|magazyn|technologie|"
                                                  "pracownicy|utrzymanie_ruchu|sprzedaz|finanse|logistyka)"
                                                  "(:[a-z0-9_]+)+(#[a-z0-9_]+)?$"));
    QSet<QString> klucze;
    for (const tarvo::LinkPomocy &l : tarvo::LinkiPomocy()) {
        const QString sciezka = QString::fromUtf16(l.sciezka);
        klucze.insert(QString::fromUtf16(l.klucz));
        // An empty path and "brak" are allowed values without a page, so the pattern does not
        // apply to them.
        if (!sciezka.isEmpty() && sciezka != QLatin1String("brak")) {
            EXPECT_TRUE(forma.match(sciezka).hasMatch()) << sciezka.toStdString();
        }
    }
    EXPECT_EQ(tarvo::LinkiPomocy().size(), 123u);
    // The set drops repeated keys: 123 rows less 4 repeats give 119, the size the loaded group has
    // as well.
    EXPECT_EQ(klucze.size(), 119);
}
