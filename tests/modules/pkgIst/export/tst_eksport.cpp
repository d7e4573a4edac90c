// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV export of a declaration end to end: the goods list of the April declarations read through
// the view, the proposed name and the save dialog answered by the test, the file read back as
// bytes; and its outcomes: no positions, no declaration, a cancelled dialog, a file that cannot be
// written, and a line the positions query cannot read.

#include "Cp1250.h"
#include "FileDialog.h"
#include "IstTestSupport.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace ist_test;

namespace {

// The save dialog answered by the test: the requests seen and the path it answers (empty: cancel).
class Dialog
{
public:
    explicit Dialog(QString odpowiedz) : m_odpowiedz(std::move(odpowiedz))
    {
        m_poprzednia = vyn::rtl::setFileDialogFunction([this](const vyn::rtl::FileDialogRequest &r) {
            zadania.push_back(r);
            return m_odpowiedz;
        });
    }
    ~Dialog() { vyn::rtl::setFileDialogFunction(m_poprzednia); }
    std::vector<vyn::rtl::FileDialogRequest> zadania;

private:
    QString m_odpowiedz;
    vyn::rtl::FileDialogFunction m_poprzednia;
};

QVariant eksport(const QVariant &id)
{
    TvynParametry p;
    if (id.isValid())
        p.InsOvr(QStringLiteral("INTRASTAT_EWIDENCJA.ID"), id);
    return IF->F(QStringLiteral("Intrastat_Eksportuj"), &p);
}

QByteArray bajty(const QString &plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(brak pliku)");
}

void ustawienie(const char *wartosc)
{
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET IEW_OPIS_TOWARU = %1").arg(QLatin1String(wartosc)));
}

class IstEksport : public Ist
{
protected:
    void SetUp() override
    {
        Ist::SetUp();
        ASSERT_TRUE(folder.isValid());
        ustawienie("1");
    }
    QString plik(const char *nazwa) const { return folder.filePath(QLatin1String(nazwa)); }
    QTemporaryDir folder;
};

TEST_F(IstEksport, PrzywozKwietniaBajtPoBajcie)
{
    const int id = kwietniowa(1);
    ASSERT_GT(id, 0);
    Dialog dialog(plik("przywoz.csv"));
    EXPECT_FALSE(eksport(id).isValid());
    ASSERT_EQ(dialog.zadania.size(), 1u);
    const vyn::rtl::FileDialogRequest &r = dialog.zadania.front();
    EXPECT_EQ(r.mode, vyn::rtl::FileDialogRequest::Mode::Save);
    EXPECT_EQ(r.caption, QStringLiteral("Zapisz plik eksportu jako..."));
    EXPECT_EQ(r.filter, QStringLiteral("Plik CSV (*.csv)"));
    EXPECT_TRUE(r.confirmOverwrite);
    EXPECT_EQ(r.defaultSuffix, QStringLiteral("csv"));
    EXPECT_EQ(r.folder, AppIF->AppConst->Const(QStringLiteral("SCIEZKA_PROGRAMU")));
    const QString numer = tekst(QStringLiteral("SELECT NUMER FROM V_INTRASTAT_EWIDENCJA WHERE ID = %1").arg(id));
    EXPECT_EQ(r.fileName, QStringLiteral("P_2013_4_") + QString(numer).replace(u'/', u'_'));
    // The default extension added to a name typed without one.
    EXPECT_EQ(bajty(plik("przywoz.csv")),
              QByteArray::fromHex("8C727562613B44453B3B31313B37333138313539353B3B434E3B3132353B3B3938303B0D0A"));
    EXPECT_EQ(komunikaty.count(), 0);   // no message after the export
}

TEST_F(IstEksport, WywozKwietniaTrzyLinieOdPiatego)
{
    const int id = kwietniowa(0);
    ASSERT_GT(id, 0);
    Dialog dialog(plik("wywoz.csv"));
    eksport(id);
    ASSERT_EQ(dialog.zadania.size(), 1u);
    EXPECT_TRUE(dialog.zadania.front().fileName.startsWith(QStringLiteral("W_2013_4_")));
    const QList<QByteArray> linie = bajty(plik("wywoz.csv")).split('\n');
    ASSERT_EQ(linie.size(), 4);   // three lines ended by CR LF
    EXPECT_TRUE(linie[3].isEmpty());
    EXPECT_EQ(linie[0], vyn::rtl::toCp1250(QStringLiteral("Nakrętka;FR;;11;73181699;;;2;;10;\r")));
    for (const QByteArray &l : linie.mid(0, 3)) {
        EXPECT_EQ(l.count(';'), 10) << l.constData();
        EXPECT_EQ(l.split(';').at(6), QByteArray()) << l.constData();
    }
}

// Every setting, an unknown number too, names a column the view has (so the export's message for a
// missing column cannot come with this database).
TEST_F(IstEksport, OpisWedlugUstawienia)
{
    const int id = kwietniowa(1);
    const struct
    {
        const char *ustawienie;
        const char *opis;
    } przypadki[] = {{"0", "SRB-1"}, {"2", "opis SRB-1"}, {"3", "Wkręty"}, {"7", "Śruba"}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.ustawienie);
        ustawienie(p.ustawienie);
        Dialog dialog(plik("opis.csv"));
        eksport(id);
        EXPECT_TRUE(bajty(plik("opis.csv")).startsWith(vyn::rtl::toCp1250(QString(QString::fromUtf8(p.opis) + u';'))));
    }
}

// A declaration without positions writes no file of nothing: the user is told there is nothing to export.
TEST_F(IstEksport, BezPozycjiKomunikatBezDeklaracjiNic)
{
    // Such a declaration is no longer added; one left by a database of before, or whose documents
    // went since, still exports nothing.
    const int pusta = wiersz("G_IEW_ID", QStringLiteral("INTRASTAT_EWIDENCJA"),
                             QStringLiteral("TYP, OD_DNIA, DO_DNIA, DATA_WYSTAWIENIA"),
                             QStringLiteral("'1', '2013-03-01', '2013-03-31', '2013-04-05'"))
                          .toInt();
    ASSERT_GT(pusta, 0);
    {
        Dialog dialog(plik("pusty.csv"));
        komunikaty.clear();
        eksport(pusta);
        EXPECT_TRUE(dialog.zadania.empty());
        EXPECT_FALSE(QFile::exists(plik("pusty.csv")));
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Deklaracja nie ma pozycji: nie ma czego eksportować.")});
    }
    for (const QVariant &id : {QVariant(987654), QVariant(0), QVariant()}) {
        SCOPED_TRACE(id.toString().toStdString());
        Dialog dialog(plik("nic.csv"));
        const QVariant wynik = eksport(id);
        EXPECT_EQ(wynik.typeId(), QMetaType::Int);
        EXPECT_EQ(wynik.toInt(), 0);
        EXPECT_TRUE(dialog.zadania.empty());
        EXPECT_FALSE(QFile::exists(plik("nic.csv")));
    }
}

TEST_F(IstEksport, AnulowanyDialogIIstniejacyPlik)
{
    const int id = kwietniowa(1);
    {
        Dialog dialog{QString()};
        eksport(id);
        EXPECT_EQ(dialog.zadania.size(), 1u);
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
    }
    QFile stary(plik("stary.csv"));
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("stary");
    stary.close();
    {
        // The dialog asks before replacing; refused, it answers nothing and the file stays.
        Dialog dialog{QString()};
        eksport(id);
        ASSERT_EQ(dialog.zadania.size(), 1u);
        EXPECT_TRUE(dialog.zadania.front().confirmOverwrite);
        EXPECT_EQ(bajty(plik("stary.csv")), QByteArray("stary"));
    }
    Dialog dialog(plik("stary.csv"));
    eksport(id);
    EXPECT_EQ(bajty(plik("stary.csv")).size(), 37);
}

TEST_F(IstEksport, PlikKtoregoNieMoznaZapisac)
{
    const int id = kwietniowa(1);
    // A folder that is a file, and a target that is a folder with a file in it.
    QFile zwykly(plik("zwykly"));
    ASSERT_TRUE(zwykly.open(QIODevice::WriteOnly));
    zwykly.close();
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("katalog.csv")));
    QFile wewnatrz(plik("katalog.csv/stary"));
    ASSERT_TRUE(wewnatrz.open(QIODevice::WriteOnly));
    wewnatrz.write("stary");
    wewnatrz.close();
    for (const char *cel : {"zwykly/plik.csv", "katalog.csv"}) {
        SCOPED_TRACE(cel);
        komunikaty.clear();
        Dialog dialog(plik(cel));
        eksport(id);
        ASSERT_EQ(komunikaty.count(), 1);
        EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie można zapisać pliku %1.").arg(plik(cel)));
    }
    EXPECT_EQ(bajty(plik("katalog.csv/stary")), QByteArray("stary"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              (QStringList{"katalog.csv", "zwykly"}));
}

// A line whose net mass does not fit the file's whole number (the view's integer) cannot be read:
// the query fails at that row, the user is told, and nothing is asked or written (the engine's text
// goes to the log).
TEST_F(IstEksport, LiniaPozaZakresemLiczbyNicNieZapisuje)
{
    const int id = kwietniowa(1);
    const QString linia = tekst(QStringLiteral("SELECT MIN(ID) FROM INTRASTAT_SPECYFIKACJA WHERE FK_IEW = %1").arg(id));
    const QString masa =
        tekst(QStringLiteral("SELECT MASA_NETTO FROM INTRASTAT_SPECYFIKACJA WHERE ID = %1").arg(linia));
    wykonaj(QStringLiteral("UPDATE INTRASTAT_SPECYFIKACJA SET MASA_NETTO = 3000000000 WHERE ID = %1").arg(linia));
    {
        Dialog dialog(plik("blad.csv"));
        EXPECT_FALSE(eksport(id).isValid());
        EXPECT_TRUE(dialog.zadania.empty());
        ASSERT_EQ(komunikaty.count(), 1);
        EXPECT_EQ(komunikaty.lastText(),
                  QStringLiteral("Nie można odczytać pozycji deklaracji. Plik eksportu nie został zapisany."));
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
    }
    // The line's own mass again: the declaration exports as before.
    wykonaj(QStringLiteral("UPDATE INTRASTAT_SPECYFIKACJA SET MASA_NETTO = %1 WHERE ID = %2").arg(masa, linia));
    Dialog dialog(plik("znowu.csv"));
    eksport(id);
    EXPECT_EQ(dialog.zadania.size(), 1u);
}

}   // namespace
