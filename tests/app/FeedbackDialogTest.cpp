/*
 * Drives the support form through a TestWindow and compares what it shows with what the fake web
 * service in m_service received. A test opens the window at the about page and calls FillIn, or
 * opens it at the address of a ticket that AddressOf wraps, then finds controls by their object
 * names. How the service or the network behaves is set before the click or the window that causes
 * the request. One test leaves the window out and calls the setters of the model, with Announced
 * reporting which properties signalled a change.
 */
#include "app/dialogs/FeedbackDialogModel.h"
#include "core/Texts.h"
#include "platform/system/ChosenLanguage.h"
#include "tests/app/TestWindow.h"
#include "tests/support/FakeClock.h"
#include "tests/support/MockNetwork.h"
#include "tests/support/PictureServices.h"
#include "tests/support/TelemetryRecorder.h"
#include "tests/support/WebService.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QSignalSpy>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;
using namespace testing;

// The base of the three fixtures here. Its constructor runs before the test body, so the fake
// clock and the fake browser command are in place before a window exists.
class FeedbackDialog : public Test {
protected:
    FeedbackDialog()
    {
        FakeClock::Install();
        // The script writes its first argument to the file "opened" in the home folder. It uses
        // printf without a line break, so that the content can be compared with an address byte
        // for byte.
        InstallFakeProgram("xdg-open", R"(printf %s "$1" > "$HOME/opened")");
    }

    // Gives the activation that following a ticket's address would cause. Tests pass a
    // default-built ticket, which was not added to m_service, to get an address whose lookup finds
    // nothing.
    static Activation AddressOf(const WebService::Ticket& ticket)
    {
        return {Activation::Kind::Protocol, ticket.FollowUpAddress().toString()};
    }

    // Needs a window on a page with the SendFeedback button. It leaves a form that can be sent, so
    // a test that wants an invalid one changes a single field afterwards.
    static void FillIn(const TestWindow& window)
    {
        window.Click("SendFeedback");
        window.Type("AuthorName", "Ada");
        window.Type("AuthorEmail", "ada@example.org");
        window.Type("FeedbackSubject", "Black screen");
        window.Type("FeedbackContent", "One\ntwo");
    }

    static bool CanSend(const TestWindow& window) { return window.Find("AcceptButton").isEnabled(); }

    /// As the next frame shows them: no two rows overlap, and each label stands above its own field.
    static void ExpectEachFieldUnderItsLabel(const TestWindow& window, const std::string& when)
    {
        // Positions are read below, so the layout has to be brought up to date first. Otherwise
        // the rectangles could be those from before a field appeared or went.
        window.LayOut();
        window.Screenshot(QString::fromStdString("feedback-fields-" + when));
        // The whole item: a field's bounding rectangle is that of its text.
        const auto place = [](const QQuickItem& item) {
            return item.mapRectToScene({0, 0, item.width(), item.height()});
        };
        // The lowest edge reached so far. It starts at the title and moves down field by field, so
        // each label is compared with whatever field was really above it, even if one between them
        // is absent.
        qreal bottom = place(window.Find("DialogTitle")).bottom();
        for (const char* name : {"AuthorName", "AuthorEmail", "FeedbackSubject", "FeedbackContent"}) {
            // A follow-up to a ticket has no AuthorEmail, so a missing field is skipped and not
            // counted as a failure.
            const QQuickItem* field = window.TryFind(name);
            if (!field)
                continue;
            // A field's label is the first row of the column that holds both.
            const QQuickItem& label = *field->parentItem()->childItems().at(0);
            EXPECT_FALSE(label.property("text").toString().isEmpty()) << name << when;
            // A label squeezed to no height would still pass the comparisons of edges below, so
            // its height is checked by itself.
            EXPECT_GT(place(label).height(), 10) << name << when;
            EXPECT_GE(place(label).top(), bottom) << name << when;
            EXPECT_GE(place(*field).top(), place(label).bottom()) << name << when;
            bottom = place(*field).bottom();
        }
        // After the loop, bottom is the lower edge of the last field present, which must not reach
        // into the row of buttons.
        EXPECT_LE(bottom, place(window.Find("AcceptButton")).top()) << when;
    }

    // Members of the fixture outlive the local variables of a test body, so the window is gone
    // before the services that it talks to.
    PictureServices m_pictures;
    WebService m_service;
};

TEST_F(FeedbackDialog, SendsANewTicketAndLeadsToIt)
{
    const TestWindow window("m_about");
    auto& telemetry = TelemetryRecorder::Install();
    FillIn(window);
    EXPECT_EQ(window.Text("CharacterCount"), "7/5000");

    // The service records the ticket but keeps its reply back, which holds the dialog in its
    // sending state long enough to look at it. This has to be set before the click.
    m_service.SetIsHolding(true);
    window.Click("AcceptButton");
    ASSERT_TRUE(Eventually([&] { return !m_service.Tickets().empty(); }));
    // Escape must not close the dialog while a send is under way: the waiting sign is still there
    // afterwards, and the link appears in the same dialog once the reply is released.
    window.Press(Qt::Key_Escape);
    window.Screenshot("feedback-sending");
    EXPECT_TRUE(window.Has("Waiting"));
    m_service.Server().ReleaseHeld();
    window.Click("TicketLink");

    const auto& ticket = m_service.Tickets().front();
    const QJsonObject message = ticket.Messages.at(0);
    EXPECT_EQ(ticket.Title, "Black screen");
    EXPECT_EQ(ticket.Author, "Ada");
    EXPECT_EQ(message["Email"].toString(), "ada@example.org");
    EXPECT_EQ(message["Text"].toString(), "One\ntwo");
    // The attachment may hold more entries than these, so the check asks only that these three are
    // among them.
    EXPECT_THAT(
        message["Attachment"]["Data"].toObject().keys(),
        IsSupersetOf({"Picture Update Scheduler (Slideshow)", "Picture Provider (Bing)", "User Storage State"}));
    EXPECT_THAT(telemetry.ErrorCodes().filter("DBG"), IsEmpty());
    const File opened = Home().FileNamed("opened");
    // The fake browser command is a process of its own. The file may be absent or still empty at
    // first, so both its existence and its content are polled.
    EXPECT_TRUE(
        Eventually([&] { return opened.Exists() && opened.ReadAll() == m_service.LinkOf(ticket).toEncoded(); }));
    EXPECT_FALSE(window.Has("AcceptButton"));
    window.Screenshot("feedback-sent");

    window.Click("Close");
    EXPECT_TRUE(window.Hides("FeedbackDialog"));
}

TEST_F(FeedbackDialog, AFailedSendKeepsTheTextForAnotherTry)
{
    // Set before the window is made, so that the dialog comes up in German and the title below can
    // prove it.
    ChosenLanguage::Set("de");
    const TestWindow window("m_about");
    FillIn(window);

    // The failure is switched on only after the form is filled in, so the text that must survive
    // is already there.
    m_service.SetIsDown(true);
    window.Click("AcceptButton");
    ASSERT_TRUE(window.Shows("SendError"));
    EXPECT_EQ(window.Text("FeedbackContent"), "One\ntwo");
    EXPECT_EQ(window.Text("DialogTitle"), "Support kontaktieren");
    window.SaveScreenshots("feedback-failed");

    m_service.SetIsDown(false);
    // Nothing is typed again between the two clicks. The text that arrives is therefore what the
    // dialog kept through the failure.
    window.Click("AcceptButton");
    ASSERT_TRUE(window.Shows("Sent"));
    EXPECT_EQ(m_service.Tickets().at(0).Messages.at(0)["Text"].toString(), "One\ntwo");
}

TEST_F(FeedbackDialog, AnAddressOpensItsTicketForAFollowUp)
{
    // The reference is read again after the send and must then show the new message, so it has to
    // refer to the service's own record and not to a copy.
    const auto& ticket = m_service.AddTicket("Black screen", "Ada");
    const TestWindow window(AddressOf(ticket));

    EXPECT_EQ(window.Text("FeedbackSubject"), "Black screen");
    // The name and subject come from the ticket that was looked up. The name stays visible but
    // locked, while the address field is left out altogether.
    EXPECT_FALSE(window.Find("AuthorName").isEnabled());
    EXPECT_FALSE(window.Has("AuthorEmail"));
    window.Type("FeedbackContent", "Still black");
    window.Screenshot("feedback-follow-up");
    window.Click("AcceptButton");

    ASSERT_TRUE(window.Shows("Sent"));
    // Still one ticket, with one message: the follow-up was added to the existing ticket and
    // opened no second one.
    EXPECT_EQ(m_service.Tickets().size(), 1);
    ASSERT_EQ(ticket.Messages.size(), 1);
    EXPECT_EQ(ticket.Messages[0]["Text"].toString(), "Still black");
}

TEST_F(FeedbackDialog, AnOpenOneTurnsToATicketAndBackWhenTheNextIsNotFound)
{
    const TestWindow window("m_about");
    FillIn(window);

    // The dialog is already open with typed text when the address arrives. It has to turn into the
    // follow-up form in place.
    window.Application().Activate(AddressOf(m_service.AddTicket("Older", "Bob")));
    ASSERT_TRUE(window.Hides("AuthorEmail"));
    EXPECT_EQ(window.Text("FeedbackSubject"), "Older");
    ExpectEachFieldUnderItsLabel(window, "ticket");

    // No ticket belongs to this address, so the dialog goes back to the form for a new one. What
    // was typed before the first address must return with it, as the checks of the address and the
    // content show.
    window.Application().Activate(AddressOf({}));
    EXPECT_EQ(window.Text("AuthorEmail"), "ada@example.org");
    ExpectEachFieldUnderItsLabel(window, "new again");
    EXPECT_EQ(window.Text("FeedbackContent"), "One\ntwo");
    window.Click("RejectButton");
    window.Settle();
}

TEST_F(FeedbackDialog, SendsOnlyACompleteFormWithinTheLimits)
{
    const TestWindow window("m_about");
    FillIn(window);
    // An address needs exactly one "@" with something on each side of it. The cases are blank,
    // without the sign, with nothing before it, with nothing after it, and with two signs.
    for (const char* email : {"  ", "ada", "@example.org", "ada@", "a@b@c"}) {
        window.Type("AuthorEmail", email);
        EXPECT_FALSE(CanSend(window)) << email;
        EXPECT_TRUE(window.Property("AuthorEmail", "hasError").toBool()) << email;
    }
    // The shortest form that is accepted. It makes the form valid again, so that the loop below
    // starts from a button that is enabled.
    window.Type("AuthorEmail", "a@b");
    // Each field is emptied and then given one character while the other stays valid, so the state
    // of the button depends on this field alone. The content is last and ends as "z" with the
    // keyboard in it, which the paste below relies on.
    for (const char* field : {"FeedbackSubject", "FeedbackContent"}) {
        window.Type(field, "");
        EXPECT_FALSE(CanSend(window)) << field;
        window.Type(field, "z");
        EXPECT_TRUE(CanSend(window)) << field;
    }

    QGuiApplication::clipboard()->setText(QString(6000, 'a'));
    // Puts the cursor before the "z". Of the 6,000 characters pasted only 4,999 fit beside it, so
    // the text ends in "az": the paste is cut short, and the text already there is not pushed out.
    window.Press(Qt::Key_Home);
    window.Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.Text("CharacterCount"), "5000/5000");
    EXPECT_TRUE(window.Text("FeedbackContent").endsWith("az"));
}

/// The properties of the object whose notify signals the action emits.
QStringList Announced(const QObject& object, const std::function<void()>& action)
{
    // A spy cannot be copied or moved, so the vector holds pointers to them. The spies stay in the
    // order in which the properties are declared.
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
    const QMetaObject& type = *object.metaObject();
    // Starts after the properties that QObject itself declares, so only those of the derived
    // classes are watched.
    for (int index = QObject::staticMetaObject.propertyCount(); index < type.propertyCount(); ++index) {
        const QMetaProperty property = type.property(index);
        // Properties without a notify signal cannot announce anything and are left out. The "2"
        // before the signature is what Qt's SIGNAL macro adds, and QSignalSpy needs it when given
        // a string. Two properties that share one signal are both reported.
        if (property.hasNotifySignal())
            spies.emplace_back(property.name(),
                               std::make_unique<QSignalSpy>(&object, "2" + property.notifySignal().methodSignature()));
    }
    // All spies have to be connected by now, since a spy records only what is emitted after its
    // creation.
    action();
    QStringList names;
    for (const auto& [name, spy] : spies) {
        // A signal emitted twice still gives its property one entry, so repeated announcements go
        // unnoticed here.
        if (!spy->isEmpty())
            names.append(name);
    }
    return names;
}

// One step of a sequence on a single model. What it announces depends on the values that the steps
// before it have left, so rows cannot be reordered or removed on their own.
struct FormEdit {
    void (App::FeedbackDialogModel::*Set)(const QString&);
    QString Value;
    QStringList Announced;
};

TEST_F(FeedbackDialog, AnEditAnnouncesWhatItChangesAndNothingElse)
{
    using Model = App::FeedbackDialogModel;
    const auto dialog = App::MakeModel<Model>();
    // "ada@" is as invalid as the empty start, so only the text is announced. The full address
    // makes it valid, and "One\n" completes the form and takes the count from 0 to 4. "One\r\n" is
    // a different text with the same count of 4, and setting it again announces nothing. The last
    // row breaks the address, which takes the button with it.
    const FormEdit edits[] = {
        {&Model::SetAuthorEmail, "ada@", {"authorEmail"}},
        {&Model::SetAuthorEmail, "ada@example.org", {"authorEmail", "isAuthorEmailValid"}},
        {&Model::SetFeedbackSubject, "Black screen", {"feedbackSubject"}},
        {&Model::SetFeedbackContent, "One\n", {"feedbackContent", "characterCount", "isAcceptButtonEnabled"}},
        // A line break counts once however it is written.
        {&Model::SetFeedbackContent, "One\r\n", {"feedbackContent"}},
        {&Model::SetFeedbackContent, "One\r\n", {}},
        {&Model::SetAuthorEmail, "ada", {"authorEmail", "isAuthorEmailValid", "isAcceptButtonEnabled"}},
    };
    for (const FormEdit& edit : edits) {
        EXPECT_THAT(Announced(*dialog, [&] { (dialog.get()->*edit.Set)(edit.Value); }),
                    UnorderedElementsAreArray(edit.Announced))
            << edit.Value.toStdString();
    }
}

TEST_F(FeedbackDialog, TakesTheFirstKeysAndKeepsTheNoteAndTheEndOfALongMessageInView)
{
    const TestWindow window("m_about");
    window.Click("SendFeedback");
    ASSERT_TRUE(window.Shows("AuthorName"));
    EXPECT_EQ(window.Focused(), "AuthorName");

    const auto place = [&](const char* name) {
        const QQuickItem& item = window.Find(name);
        return item.mapRectToScene(item.boundingRect());
    };
    // Checks from top to bottom: title, end of the cursor, footnote, buttons. The footnote must
    // neither be pushed out by a long text nor cover the line being typed.
    const auto expectInView = [&](const char* what) {
        // As the next frame shows it: the area scrolls again once the grown text is laid out.
        window.LayOut();
        // The cursor's rectangle is in the coordinates of the text field, so it is mapped to the
        // scene before it is compared with the other items.
        const QRectF cursor = window.Property("FeedbackContent", "cursorRectangle").toRectF();
        const qreal buttons = place("AcceptButton").top();
        EXPECT_LE(window.Find("FeedbackContent").mapRectToScene(cursor).bottom(), place("DialogFootnote").top())
            << what;
        EXPECT_LE(place("DialogFootnote").bottom(), buttons) << what;
        EXPECT_GE(place("DialogFootnote").top(), place("DialogTitle").bottom()) << what;
    };
    window.Type("FeedbackContent", QString("Line\n").repeated(60));
    expectInView("60 lines");
    // The field already holds 60 × 5 = 300 characters, so of the 5,000 offered here 4,700 fit
    // below the limit.
    QGuiApplication::clipboard()->setText(QString("word ").repeated(1000));
    window.Press(Qt::Key_V, Qt::ControlModifier);
    window.Screenshot("feedback-long");
    expectInView("5,000 characters");
}

// One reply to a sent form. Name also tells the screenshots of the cases apart.
struct ReceiptCase {
    const char* Name;
    TestResponse Reply;
};

// All three replies mean success but carry no link that can be offered: an address that is not of
// the web, no content at all, and a number where text belongs.
const ReceiptCase ReceiptCases[] = {
    {"NoWebAddress", TestResponse::Json(R"({"Link": "file:///etc/passwd"})")},
    {"NoContent", {.Status = 204}},
    {"Unreadable", TestResponse::Json(R"({"Link": 7})")},
};

class FeedbackReceipt : public FeedbackDialog, public WithParamInterface<ReceiptCase> {};

TEST_P(FeedbackReceipt, WithoutALinkSaysThatTheTicketWasSentOnceButGaveNoLink)
{
    m_service.Server().Route(WebService::SupportPath, GetParam().Reply);
    const TestWindow window("m_about");
    FillIn(window);
    window.Click("AcceptButton");

    ASSERT_TRUE(window.Shows("Sent"));
    EXPECT_FALSE(window.Has("TicketLink"));
    EXPECT_TRUE(window.Shows("NoTicketLink"));
    EXPECT_EQ(window.Text("NoTicketLink"), "The service named no address for your ticket, so there is no link to it.");
    // A receipt that cannot be used must not lead to a second attempt, which would create the same
    // ticket twice.
    EXPECT_EQ(m_service.Server().Requests(WebService::SupportPath).size(), 1U);
    window.Screenshot(Format("feedback-sent-{0}", GetParam().Name));
}

INSTANTIATE_TEST_SUITE_P(Receipts, FeedbackReceipt, ValuesIn(ReceiptCases), RowName);

// The ways in which looking up a ticket's address can end: not found straight away, not found
// after a delay, an error from the service, or a ticket.
enum class Lookup { AtOnce, Late, Failing, Found };

struct LookupCase {
    const char* Name;
    Lookup Ending;
    bool IsMetered;
};

const LookupCase LookupCases[] = {
    {"MeteredAtOnce", Lookup::AtOnce, true},
    {"Late", Lookup::Late, false},
    {"Failing", Lookup::Failing, false},
    {"Found", Lookup::Found, false},
};

class FeedbackLookup : public FeedbackDialog, public WithParamInterface<LookupCase> {};

TEST_P(FeedbackLookup, LaysOutEachFieldBelowTheOneAboveAndUnderItsOwnLabel)
{
    const PrivateBus bus(QDBusConnection::SystemBus);
    const MockNetwork network({.metered = GetParam().IsMetered});
    const Lookup ending = GetParam().Ending;
    // Only Found registers a ticket. The other endings use the address of one that the service
    // does not know.
    const WebService::Ticket ticket =
        ending == Lookup::Found ? m_service.AddTicket("Black screen", "Ada") : WebService::Ticket{};
    m_service.SetIsHolding(ending == Lookup::Late);
    m_service.SetIsDown(ending == Lookup::Failing);
    const TestWindow window(AddressOf(ticket));
    if (ending == Lookup::Late) {
        // Waits until the request has reached the service, so that the waiting sign belongs to a
        // lookup that is really under way.
        ASSERT_TRUE(Eventually([&] { return !m_service.Server().Requests(WebService::SupportPath).empty(); }));
        ASSERT_TRUE(window.Shows("Waiting"));
        window.Screenshot();
        // Holding ends before the held reply is released, so that a later request is not caught in
        // turn.
        m_service.SetIsHolding(false);
        m_service.Server().ReleaseHeld();
    }
    ASSERT_TRUE(window.Shows("FeedbackContent"));
    // Every ending but Found gives the form for a new ticket, even a failed lookup, and only that
    // form asks for an address.
    EXPECT_EQ(window.Has("AuthorEmail"), ending != Lookup::Found);

    ExpectEachFieldUnderItsLabel(window, GetParam().Name);
    window.SaveScreenshots(Format("feedback-lookup-{0}", GetParam().Name));
}

INSTANTIATE_TEST_SUITE_P(Lookups, FeedbackLookup, ValuesIn(LookupCases), RowName);

TEST_F(FeedbackDialog, GivesWayToAMessageWithoutTheInternetOrAService)
{
    const PrivateBus bus(QDBusConnection::SystemBus);
    const MockNetwork network(Offline);
    const TestWindow window(AddressOf({}));
    EXPECT_EQ(window.Text("Message"), Core::Texts::GetError("UnavailableInternetConnection"));
    window.Press(Qt::Key_Escape);
    ASSERT_TRUE(window.Hides("MessageDialog"));

    Configure("WebServiceHost", "");
    // The network is still offline here, so the missing support service has to be reported ahead
    // of the missing connection.
    window.Application().Activate(AddressOf({}));
    EXPECT_TRUE(window.Shows(Core::Texts::GetError("NoSupportService")));
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
