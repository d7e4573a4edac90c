// SPDX-License-Identifier: GPL-3.0-or-later
// Komunikaty_Bledow_Procedur_Skladowanych: the message of each negative stored-procedure result.
#include "MainTestSupport.h"

#include "FbAttachment.h"
#include "FbProcedure.h"
#include "FbTransaction.h"
#include "MessageRecorder.h"
#include "TestDatabase.h"
#include "uvynFireBirdErrorCodes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <map>

namespace {

QString komunikat(const QVariant &numer)
{
    // Goes through the registered function's parameter object, not straight to the table, so the
    // reading of NUMER is tested too. The argument is a QVariant, so a number and a text can both
    // be passed.
    TvynParametry p(QStringLiteral("NUMER"), numer);
    return TvynTarvoIF::Komunikaty_Bledow_Procedur_Skladowanych(&p).toString();
}

// Every row of the table: code -> message.
std::map<int, QString> wszystkie()
{
    // emplace keeps the first entry of a code and ignores a second. A code standing in two lists
    // therefore makes the map smaller than the lists together, which the test of the table's size
    // relies on.
    std::map<int, QString> w;
    for (const int kod : tarvo::KodyOgolneBezZnaku())
        w.emplace(kod, tarvo::KomunikatProcedury(kod));
    for (const int kod : tarvo::KodyOgolneZeZnakiem())
        w.emplace(kod, tarvo::KomunikatProcedury(kod));
    for (const auto &wiersze : {tarvo::KomunikatySzczegolowe(), tarvo::KomunikatyWlasne()})
        for (const tarvo::KomunikatWiersz &k : wiersze)
            w.emplace(k.kod, tarvo::KomunikatProcedury(k.kod));
    return w;
}

// Negative codes a script answers: assigned to PO_WYNIK or to the ledger's KOD, as a literal that is
// the whole value or a branch of it ("PO_WYNIK = -246;", "PO_WYNIK = IIF(..., -235, 1);", "PO_WYNIK =
// CASE ... THEN -240 ... END;", "KOD = -379;"), or given to the steps' refusal ("P_DEW_ODMOWA(-1146)").
QSet<int> kodyZ(const QString &skrypt)
{
    // The name must be a whole word followed by the equals sign, so PO_WYNIK_IDS and KOD_KRESKOWY
    // do not match. The underscore counts as a word character, so a longer name ending in _KOD is
    // passed over as well. The capture is everything up to the semicolon, line breaks included.
    static const QRegularExpression przypisanie(QStringLiteral("\\b(?:PO_WYNIK|KOD)\\s*=([^;]*);"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression odmowa(QStringLiteral("\\bP_DEW_ODMOWA\\s*\\(\\s*(-\\d+)\\s*\\)"),
                                           QRegularExpression::CaseInsensitiveOption);
    // A literal counts if it begins the value or follows a bracket, a comma, THEN or ELSE, and if
    // a matching end comes after it. In "V_ID - 1" the minus follows a name, so it is a
    // subtraction and is skipped. The end is a lookahead and stays unread: in "IIF(X, -1, -2)" the
    // comma after -1 closes the first literal and also opens the second.
    static const QRegularExpression literal(
        QStringLiteral("(?:^|[(,]|\\bTHEN\\b|\\bELSE\\b)\\s*(-\\d+)\\s*(?=$|[),]|\\bEND\\b|\\bELSE\\b|\\bWHEN\\b)"),
        QRegularExpression::CaseInsensitiveOption);
    QSet<int> kody;
    // Two steps: first the whole assigned value, then the literals within it. One assignment can
    // thus give several codes, as a CASE with three branches does.
    for (auto p = przypisanie.globalMatch(skrypt); p.hasNext();) {
        const QString wartosc = p.next().captured(1).trimmed();
        for (auto l = literal.globalMatch(wartosc); l.hasNext();)
            kody.insert(l.next().captured(1).toInt());
    }
    // The refusal is a call, not an assignment, so the first pattern cannot see it and a pass of
    // its own is needed.
    for (auto o = odmowa.globalMatch(skrypt); o.hasNext();)
        kody.insert(o.next().captured(1).toInt());
    return kody;
}

// The codes of every script of the database.
QSet<int> kodyProcedur()
{
    QSet<int> kody;
    QDirIterator it(TestDatabase::scriptRoot(), {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile plik(it.next());
        // An unreadable script fails the test but does not stop the scan. ASSERT is not possible
        // here because the function returns a value.
        if (!plik.open(QIODevice::ReadOnly))
            ADD_FAILURE() << plik.fileName().toStdString();
        kody.unite(kodyZ(QString::fromUtf8(plik.readAll())));
    }
    return kody;
}

}   // namespace

TEST(KomunikatyProcedur, CodesAnswerTheirMessages)
{
    // The shared beginning of three messages, up to and including the opening bracket; the rows
    // add the number and the closing one.
    const QString pojedynczo = QStringLiteral(
        "System wykrył niespójności na tym dokumencie, co zazwyczaj ma miejsce w wyniku awarii sprzętu bądź sieci. "
        "Spróbuj wystawić dokument ponownie. [");
    // The texts are compared character by character, and the sign in the brackets is part of that:
    // -110 ends with [110], but -301 with [-301]. Some messages carry no code, and -1241 has
    // nothing but its code. The last six rows are numbers without a message, zero and a positive
    // result among them, and they give an empty text.
    const struct
    {
        int kod;
        QString tekst;
    } przypadki[] = {
        {-110, QStringLiteral("Wystąpił błąd systemowy! [110]")},
        {-2081, QStringLiteral("Wskazana kontrola już została usunięta na innym stanowisku. [2081]")},
        {-2101, QStringLiteral("Nie odnaleziono pisma do skopiowania.")},
        {-1251, QStringLiteral("Aby zakończyć inwentaryzację należy zwolnić rezerwacje partii. [1251]")},
        {-301, QStringLiteral("Wystąpił błąd systemowy! [-301]")},
        {-1080, QStringLiteral("Wystąpił błąd systemowy! [1080]")},
        {-1620, QStringLiteral("Wystąpił błąd systemowy. [1620]")},
        {-910, QStringLiteral("Wystąpił błąd ogólny procedury zapamiętanej! [-910]")},
        {-1021,
         QStringLiteral(
             "Dokument nie został wystawiony, ponieważ nie ma już na magazynie przyjętego asortymentu! [1021]")},
        {-1721, QStringLiteral("Asortyment nie podlega serwisowi! [1721]")},
        {-521,
         QStringLiteral("Nie można usunąć dokumentu, ponieważ zarejestrowano operacje finansowe z nim "
                        "związane.\r\nProszę najpierw usunąć operacje finansowe. [521]")},
        {-1920, QStringLiteral("Niepoprawny numer seryjny.")},
        {-412,
         QStringLiteral(
             "Nie można zatwierdzić dokumentu, ponieważ suma ilości partii pozycji różni się od jej ilości. [-412]")},
        {-1241, QStringLiteral(" [1241]")},
        {-470, QStringLiteral("Nie odnaleziono wskazanego zlecenia produkcyjnego. [-470]")},
        {-475, QStringLiteral("Wskazana pozycja znajduje się już na zleceniu produkcyjnym. [-475]")},
        {-480, QStringLiteral("Nie można zatwierdzić zlecenia produkcyjnego bez pozycji. [-480]")},
        {-485, QStringLiteral("Ilość pozostała do zaplanowania jest mniejsza niż zwiększenie ilości pozycji. [-485]")},
        {-1262, QStringLiteral("Ilość nie może być zerowa[1262]")},
        {-914, QStringLiteral("Dla wybranego dokumentu zostały już naliczone punkty! [-914]")},
        {-113, QStringLiteral("Nie można usunąć dokumentu, ponieważ część dostawy została już wydana. [113]")},
        {-232, QStringLiteral("Istnieje już faktura do wskazanego paragonu. [232]")},
        {-237, QStringLiteral("Istnieje już faktura do wskazanego paragonu. [237]")},
        {-872, QStringLiteral("Do wybranego dokumentu nie można wystawić faktury pro forma. [-872]")},
        {-873, QStringLiteral("Faktura pro forma dla tego dokumentu już istnieje. [-873]")},
        {-861, QStringLiteral("Nieodpowiedni status listu przewozowego do wykonania tej operacji.")},
        {-862, QStringLiteral("Samochód jest aktualnie w trasie.")},
        {-863, QStringLiteral("Nie podano daty wyjazdu.")},
        {-864, QStringLiteral("Wszystkie pozycje specyfikacji listu przewozowego zostały już wydane.")},
        {-511, QStringLiteral("Do wskazanego dokumentu nie można wystawić korekty.")},
        {-1192, QStringLiteral("Nie zanleziono schematów opakowań przypisanych do wydawanego asortymentu! [1192]")},
        {-1193,
         QStringLiteral("Brak wystarczającej ilości opakowań na dzień wydania. Dokument wydania opakowań nie "
                        "zostanie utworzony. [1193]")},
        {-1202, QStringLiteral("Nie zanleziono schematów opakowań przypisanych do przyjmowanego asortymentu! [1202]")},
        {-2000, pojedynczo + QStringLiteral("2000]")},
        {-2001, pojedynczo + QStringLiteral("2001]")},
        {-2002, pojedynczo + QStringLiteral("2002]")},
        {-112, QString()},
        {-100, QString()},
        {-2082, QString()},
        {-109, QString()},
        {0, QString()},
        {5, QString()},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(komunikat(p.kod), p.tekst) << p.kod;
    // With no NUMER among the parameters the function answers an empty text, the same as for an
    // unknown code.
    TvynParametry bezNumeru;
    EXPECT_EQ(TvynTarvoIF::Komunikaty_Bledow_Procedur_Skladowanych(&bezNumeru), QVariant(QString()));
    // A code given as text is converted and finds the same row as the number.
    EXPECT_EQ(komunikat(QStringLiteral("-110")), QStringLiteral("Wystąpił błąd systemowy! [110]"));
}

TEST(KomunikatyProcedur, TheTableHas498CodesAndEveryGenericRowFollowsTheRule)
{
    // 201 generic rows less the eleven production codes whose texts now say the refusal.
    EXPECT_EQ(tarvo::KodyOgolneBezZnaku().size() + tarvo::KodyOgolneZeZnakiem().size(), 190u);
    // Building the map asks KomunikatProcedury for each listed code, so the checks below see the
    // texts the program shows and not the raw rows.
    const std::map<int, QString> w = wszystkie();
    // 492 codes, the two refusals of the work-time settlement's procedures (-312, -313), the
    // shipment pool held by another workstation (-1084) and the document whose receipt's print is
    // unconfirmed (-712).
    EXPECT_EQ(w.size(), 498u);   // no code is in two lists
    // The map is sorted by code, so its first and last keys are the bounds of the table: from
    // -2126 up to -110.
    EXPECT_EQ(w.begin()->first, -2126);
    EXPECT_EQ(w.rbegin()->first, -110);

    // The two lists differ in the sign shown. Codes of the first are negated before they go into
    // the text, so -110 would read [110]; codes of the second go in unchanged, so -301 would read
    // [-301].
    for (const int kod : tarvo::KodyOgolneBezZnaku())
        EXPECT_EQ(w.at(kod), QStringLiteral("Wystąpił błąd systemowy! [%1]").arg(-kod));
    for (const int kod : tarvo::KodyOgolneZeZnakiem())
        EXPECT_EQ(w.at(kod), QStringLiteral("Wystąpił błąd systemowy! [%1]").arg(kod));
}

TEST(KomunikatyProcedur, EveryWrittenMessageEndsWithItsOwnCode)
{
    // The written messages that are meant to have no code. They are checked for having no bracket
    // at all, so a code added to one of them would be noticed.
    const QSet<int> bezKodu = {-901, -902, -904, -905, -1920, -1921, -1922};
    QSet<int> kody;
    for (const tarvo::KomunikatWiersz &k : tarvo::KomunikatySzczegolowe()) {
        const QString tekst = QString::fromUtf16(k.tekst);
        // The set is filled here and used again in the second loop, so a code is found out both
        // when it is repeated within a list and when it stands in both.
        EXPECT_FALSE(kody.contains(k.kod)) << k.kod;
        kody.insert(k.kod);
        if (bezKodu.contains(k.kod)) {
            EXPECT_FALSE(tekst.contains(u'[')) << k.kod;
            continue;
        }
        const QString cyfry = QString::number(-k.kod);
        // The number may have a minus or not, but it must be the row's own code and stand at the
        // very end: for -1620 either [1620] or [-1620] would do. This catches a row copied from
        // another with the old number left in.
        EXPECT_TRUE(tekst.endsWith(u'[' + cyfry + u']') || tekst.endsWith(QStringLiteral("[-") + cyfry + u']'))
            << k.kod << " " << tekst.toStdString();
        // A single opening bracket, so no second code can hide in the middle of the sentence.
        EXPECT_EQ(tekst.count(u'['), 1) << k.kod;
    }
    // The system's own codes read as sentences: no code of their own nor another's.
    for (const tarvo::KomunikatWiersz &k : tarvo::KomunikatyWlasne()) {
        const QString tekst = QString::fromUtf16(k.tekst);
        EXPECT_FALSE(kody.contains(k.kod)) << k.kod;
        kody.insert(k.kod);
        EXPECT_FALSE(tekst.contains(u'[')) << k.kod << " " << tekst.toStdString();
        EXPECT_TRUE(tekst.endsWith(u'.') || tekst.endsWith(u'!')) << k.kod << " " << tekst.toStdString();
    }
}

TEST(KomunikatyProcedur, TheCodesOfTheDatabaseProceduresHaveTheirRows)
{
    // The pattern reader is tried on short samples first, because the check of the real scripts is
    // worth no more than what it finds. The row with the empty set holds the look-alikes: a
    // variable, a subtraction, a longer name and a zero.
    const struct
    {
        const char *skrypt;
        QSet<int> kody;
    } odczyty[] = {
        {"PO_WYNIK = -246;", {-246}},
        {"po_wynik=-235 ;", {-235}},
        {"PO_WYNIK = IIF(ROW_COUNT > 0, 1, -1201);", {-1201}},
        {"PO_WYNIK = CASE WHEN A = 1 THEN -240 WHEN A = 2 THEN -241 ELSE -110 END;", {-240, -241, -110}},
        {"PO_WYNIK = V_ID; PO_WYNIK = V_ID - 1; PO_WYNIK_IDS = -5; PO_WYNIK = 0;", {}},
        {"KOD = -379; KOD_KRESKOWY = -7; EXECUTE PROCEDURE P_DEW_ODMOWA(-1146);", {-379, -1146}},
    };
    for (const auto &o : odczyty)
        EXPECT_EQ(kodyZ(QString::fromUtf8(o.skrypt)), o.kody) << o.skrypt;

    const QSet<int> kody = kodyProcedur();
    // Proof that the scan has found the scripts. With an empty set the loop below would have
    // nothing to check and would pass.
    for (const int kod : {-235, -240, -246, -740})
        EXPECT_TRUE(kody.contains(kod)) << kod;
    // Answered by the caller's own question or text, never by a message of the table: the stocktaking
    // finish shows its own sentences for -1252 and -1253 (a row would show a second message), the cash
    // reports' logic its own for a reopening refused (-906), the fiscal print its own naming the
    // workstation that prints the receipt (-713).
    const QSet<int> pytaniaWywolujacego = {-1681, -2041, -1252, -1253, -906, -713};
    for (const int kod : kody) {
        // A new negative code in a script fails here until it gets a row in the table or, if its
        // caller speaks for itself, a place among the exceptions.
        if (!pytaniaWywolujacego.contains(kod)) {
            EXPECT_FALSE(tarvo::KomunikatProcedury(kod).isEmpty()) << "PO_WYNIK = " << kod << " has no message";
        }
    }
}

// The refusals of the production items' procedures, each with the sentence the user reads. A code a
// script answers must be in this table (a new refusal needs its sentence checked here); the ledger's
// refusals the steps pass on unchanged have no script of their own.
TEST(KomunikatyProcedur, TheProductionRefusalsSayWhatFailed)
{
    const QString dokumenty = QStringLiteral("production/orders/item_documents.sql");
    const QString wycofanie = QStringLiteral("production/orders/item_withdrawal.sql");
    const QString skladniki = QStringLiteral("production/recipes/component_procedures.sql");
    const QString pozycje = QStringLiteral("production/orders/order_item_rules.sql");
    const QString surowce = QStringLiteral("production/materials/raw_material_issue.sql");
    const QString czasPracy = QStringLiteral("production/worktime/work_time_rules.sql");
    // Left empty on purpose: for these rows the sentence is checked but no script is opened.
    const QString ksiega;   // passed on from the documents' procedures
    // A code is listed once for each script that answers it, since the scripts are compared one by
    // one. So -241 stands under the withdrawal and the components, -1630 under the documents and
    // the materials, and -1078 under the withdrawal and the order items. Leaving out one of a pair
    // would fail the comparison for that script.
    const struct
    {
        QString skrypt;
        int kod;
        QString tekst;
    } przypadki[] = {
        {dokumenty, -356,
         QStringLiteral("Nie można zakończyć wskazanej produkcji, ponieważ bieżący status jest nieodpowiedni. [-356]")},
        {dokumenty, -357,
         QStringLiteral("Nie można zakończyć produkcji, ponieważ nie określono ilości wyprodukowanej. [-357]")},
        {dokumenty, -1620, QStringLiteral("Wystąpił błąd systemowy. [1620]")},
        {dokumenty, -1630, QStringLiteral("Wystąpił błąd systemowy. [1630]")},
        {ksiega, -378,
         QStringLiteral("Nie można zatwierdzić dokumentu, ponieważ brakuje asortymentu na magazynie. [-378]")},
        {ksiega, -379, QStringLiteral("Nie można zatwierdzić dokumentu z datą z zamkniętego okresu. [-379]")},
        {ksiega, -707,
         QStringLiteral(
             "Nie można przywrócić dokumentu do bufora, ponieważ asortyment został już wydany z magazynu. [707]")},
        {ksiega, -1266, QStringLiteral("Wskazany okres wyceny obejmuje już przeprowadzoną wycenę. [1266]")},
        {wycofanie, -241, QStringLiteral("Nieodpowiedni status do wykonania tej operacji! [241]")},
        {wycofanie, -390,
         QStringLiteral("Nie można wykonać tej operacji, ponieważ nie wszyscy pracownicy zakończyli pracę przy tej "
                        "produkcji. [390]")},
        {wycofanie, -2021, QStringLiteral("Niewłaściwy status kontoli do wykonania tej operacji! [2021]")},
        {wycofanie, -1078, QStringLiteral("Nie odnaleziono wskazanej partii produkcyjnej. [1078]")},
        {wycofanie, -1601,
         QStringLiteral("Nie można usunąć tej pozycji dopóki nie zostanie zakończona produkcja tej partii. [1601]")},
        {wycofanie, -1612,
         QStringLiteral(
             "Ilość pozostała do zaplanowania zmieniła się w międzyczasie. Odśwież dane i spróbuj ponownie. [1612]")},
        {skladniki, -241, QStringLiteral("Nieodpowiedni status do wykonania tej operacji! [241]")},
        {skladniki, -1640, QStringLiteral("Wystąpił błąd systemowy. [1640]")},
        {skladniki, -1085, QStringLiteral("Wystąpił błąd systemowy! [1085]")},
        {skladniki, -1086, QStringLiteral("Nie można skorygować zużycia dla zakończonej produkcji. [1086]")},
        {skladniki, -1087, QStringLiteral("Ilość po korekcie zużycia nie może być ujemna. [1087]")},
        {skladniki, -1088,
         QStringLiteral("Nie można zarezerwować asortymentu w ilości po korekcie zużycia, ponieważ brakuje go na "
                        "magazynie. [1088]")},
        {skladniki, -1090, QStringLiteral("Wystąpił błąd systemowy! [1090]")},
        {pozycje, -470, QStringLiteral("Nie odnaleziono wskazanego zlecenia produkcyjnego. [-470]")},
        {pozycje, -475, QStringLiteral("Wskazana pozycja znajduje się już na zleceniu produkcyjnym. [-475]")},
        {pozycje, -480, QStringLiteral("Nie można zatwierdzić zlecenia produkcyjnego bez pozycji. [-480]")},
        {pozycje, -481, QStringLiteral("Nie można zatwierdzić tego zlecenia - nieodpowiedni status. [-481]")},
        {pozycje, -482, QStringLiteral("Zlecenie produkcyjne zostało już zatwierdzone. [-482]")},
        {pozycje, -485,
         QStringLiteral("Ilość pozostała do zaplanowania jest mniejsza niż zwiększenie ilości pozycji. [-485]")},
        {pozycje, -400,
         QStringLiteral("Ilość zakończona etapu produkcji musi mieścić się między zerem a ilością pozycji zlecenia "
                        "produkcyjnego. [400]")},
        {pozycje, -1076,
         QStringLiteral("Aby rozdzielić partię produkcyjną należy wprowadzić ilość mniejszą niż obecna. [1076]")},
        {pozycje, -1077,
         QStringLiteral("Nie można zmienić ilości partii produkcyjnej, której produkcja została zakończona. [1077]")},
        {pozycje, -1078, QStringLiteral("Nie odnaleziono wskazanej partii produkcyjnej. [1078]")},
        {pozycje, -1079, QStringLiteral("Ilość partii produkcyjnej musi być większa od zera. [1079]")},
        {surowce, -1621,
         QStringLiteral(
             "Żaden magazyn składowania nie ma wolnego stanu, który pokryłby cały brak surowca do produkcji.")},
        {surowce, -1622, QStringLiteral("Nie wybrano pracownika albo wybrany pracownik jest nieaktywny.")},
        {surowce, -1630, QStringLiteral("Wystąpił błąd systemowy. [1630]")},
        {surowce, -110, QStringLiteral("Wystąpił błąd systemowy! [110]")},
        {czasPracy, -1730,
         QStringLiteral("Nie można zmienić etapu produkcji, ponieważ zalogowany pracownik na tym terminalu nie jest "
                        "uprawniony do obsługi żadnego etapu produkcji. [1730]")},
        {czasPracy, -1750, QStringLiteral("Czas pracy nie może być późniejszy niż bieżący czas. [1750]")},
        {czasPracy, -1760,
         QStringLiteral("Wskazany czas przypada w innym okresie pracy pracownika na tym etapie produkcji. [1760]")},
        {czasPracy, -1770, QStringLiteral("Pracownik nie był obecny w pracy we wskazanym czasie. [1770]")},
    };
    std::map<QString, QSet<int>> sprawdzone;
    for (const auto &p : przypadki) {
        EXPECT_EQ(komunikat(p.kod), p.tekst) << p.kod;
        // Collects the expected codes per script. Rows with an empty script name are kept out, as
        // there is no file to compare them with.
        if (!p.skrypt.isEmpty())
            sprawdzone[p.skrypt].insert(p.kod);
    }
    // The paths in the table are relative to this folder, so moving a script means changing its
    // constant above.
    const QDir glowny(QDir(TestDatabase::scriptRoot()).filePath(QStringLiteral("main")));
    for (const auto &[skrypt, kody] : sprawdzone) {
        QFile plik(glowny.filePath(skrypt));
        // An unopened file would read as empty and be reported as having lost its codes; stopping
        // here names the real cause.
        ASSERT_TRUE(plik.open(QIODevice::ReadOnly)) << skrypt.toStdString();
        // Both ways: every answered code is in the table, and the table names no code the script lost.
        EXPECT_EQ(kodyZ(QString::fromUtf8(plik.readAll())), kody) << skrypt.toStdString();
    }
}

// A database exception that answers a procedure code ("[251]") reads that code's message exactly.
TEST(KomunikatyProcedur, DatabaseExceptionsNamingACodeReadItsMessage)
{
    // Takes a number in brackets at the very end of the sentence. The minus is optional and stays
    // out of the capture, so [251] and [-251] both lead to code -251.
    static const QRegularExpression kod(QStringLiteral("\\[-?(\\d+)\\]$"));
    int zKodem = 0;
    for (const auto &[nazwa, tekst] : TvynFireBirdErrorCodes::odmowyWyjatkow()) {
        const QString zdanie = QString::fromUtf8(tekst);
        const QRegularExpressionMatch m = kod.match(zdanie);
        // Exceptions whose sentence names no code have nothing to be compared with and are passed
        // over.
        if (!m.hasMatch())
            continue;
        ++zKodem;
        EXPECT_EQ(zdanie, tarvo::KomunikatProcedury(-m.captured(1).toInt())) << nazwa;
    }
    // Keeps the test from passing without a comparison, should no sentence end in a code any more.
    EXPECT_GT(zKodem, 0);
}

TEST(KomunikatyProcedur, AFailedProcedureIsShownThroughSPBlad)
{
    // AppIF is shared by the tests of the program, so it is made only when none exists yet,
    // whether this test runs alone or after others. The caption is set before the object is made.
    if (!AppIF) {
        IF->SetKnf(QStringLiteral("PROGRAM_CAPTION"), QStringLiteral("Tarvo test"));
        AppIF = new TAppInterface();
    }
    // Removing the name first and adding it again leaves it bound to the function tested here,
    // whatever was registered under it before.
    IF->Funkcje.Del(QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych"));
    IF->Funkcje.Ins(QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych"),
                    &TvynTarvoIF::Komunikaty_Bledow_Procedur_Skladowanych);

    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db);
    vyn::fb::FbProcedureCall klonuj(db, QStringLiteral("P_UZT_KLONUJ"));
    // Asks for a copy of user 999999, whom the test database does not have, so the procedure runs
    // without a database error and refuses through its result. The inputs are passed as text.
    ASSERT_TRUE(klonuj.prepare(tr,
                               {{QStringLiteral("PI_UZT_ID_SOURCE"), QStringLiteral("999999")},
                                {QStringLiteral("PI_UZT_ID"), QStringLiteral("1")}},
                               {QStringLiteral("PO_WYNIK")}));
    ASSERT_TRUE(klonuj.execute(tr)) << klonuj.lastError().toString().toStdString();
    // The output is read before the transaction ends.
    const int wynik = klonuj.outputText(QStringLiteral("PO_WYNIK")).toInt();
    // Placed before the check of the result, so that the shared database stays unchanged and the
    // transaction is closed even if the check fails.
    tr.rollback();
    // Ends the test if the procedure answered something else, because the message expected below
    // belongs to this code alone.
    ASSERT_EQ(wynik, -246);

    // Created just before the call, so it records what SPBlad shows and nothing earlier. The
    // comparison with a list of one text also proves that the message appears once.
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    AppIF->SPBlad(wynik, QString());
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie odnaleziono użytkownika źródłowego. [246]")});
}
