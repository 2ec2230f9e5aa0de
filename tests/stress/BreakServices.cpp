/*
 * Runs a sync against picture services that misbehave in one way at a time, and checks that the
 * profile survives and the next sync succeeds. Each table entry either switches on a fault built
 * into the services or supplies an answer that is routed in place of theirs. For each entry the
 * services are renewed, spoilt, used for one run and renewed again, so no fault reaches the next
 * entry.
 */
#include "tests/stress/Rounds.h"
#include "tests/support/TestPictures.h"

#include <QElapsedTimer>

namespace Orvinel::SolvaneApp::Testing {

namespace {

enum class Part { Description, Picture };

/// A fault of the services' own, or an answer that replaces theirs for one part of both services.
struct ServerFault {
    const char* Name;
    ServiceFault Fault = ServiceFault::None;
    Part Replaced = Part::Description;
    // Null when the services' own fault is enough. A plain function pointer, so the lambdas in the
    // table must not capture anything.
    TestResponse (*Answer)() = nullptr;
    /// Waits out the time-out of a silence, 30 seconds a try. The short round takes only the stalled Bing description.
    bool IsSlow = false;
    /// Leaves Spotlight alone.
    bool IsBingOnly = false;
};

QByteArray Jpeg()
{
    // Drawn and encoded once, then shared by all answers, so lengths worked out from its size
    // match the bytes that are sent.
    static const QByteArray jpeg = Encode(Landscape::All()[0].Draw({1920, 1080}));
    return jpeg;
}

TestResponse Lying(Part part, qint64 length)
{
    // The JSON holds the empty lists of both services, so one body serves either. Only the
    // declared length is wrong: with 10, the 41 bytes of JSON are longer than announced, and with
    // twice the picture's size, half of the bytes never come.
    TestResponse response = part == Part::Picture ? TestResponse::Jpeg(Jpeg())
                                                  : TestResponse::Json(R"({"images": [], "batchrsp": {"items": []}})");
    response.Headers.Set("Content-Length", ToText(length));
    return response;
}

const ServerFault Faults[] = {
    {"a server error", ServiceFault::ServerError},
    {"half a JSON reply", ServiceFault::NotJson},
    {"no pictures", ServiceFault::NoPictures},
    {"a name that climbs out of the cache", ServiceFault::HostileName},
    {"a missing picture", ServiceFault::PictureMissing},
    {"an empty picture", ServiceFault::PictureEmpty},
    {"half a JPEG as a whole one", ServiceFault::PictureTruncated},
    {"a web page for a picture", ServiceFault::PictureGarbage},
    {"a picture cut halfway", ServiceFault::PictureCut},
    {"a description cut halfway",
     {},
     Part::Description,
     [] {
         // Spaces before a value are legal JSON, so this body would parse if it came whole; the
         // fault lies in the delivery alone.
         return TestResponse{
             .ContentType = "application/json", .Body = QByteArray(4000, ' ') + "{}", .Sent = Delivery::Cut};
     }},
    {"a hang-up before the description", {}, Part::Description, [] { return TestResponse{.Sent = Delivery::Dropped}; }},
    {"a hang-up before the picture", {}, Part::Picture, [] { return TestResponse{.Sent = Delivery::Dropped}; }},
    {"a description longer than it said", {}, Part::Description, [] { return Lying(Part::Description, 10); }},
    {"a picture longer than it said", {}, Part::Picture, [] { return Lying(Part::Picture, Jpeg().size() / 3); }},

    {"JSON of the wrong shape",
     {},
     Part::Description,
     [] { return TestResponse::Json(R"({"images": 5, "market": [], "batchrsp": {"items": 7}})"); }},
    {"pictures without addresses",
     {},
     Part::Description,
     [] {
         // Each entry breaks in its own way: a number for an address, a word for a date, text that
         // is not JSON, JSON of another shape, and an item without content.
         return TestResponse::Json(R"({"images": [{"url": 12, "fullstartdate": "yesterday", "enddate": null}],)"
                                   R"( "batchrsp": {"items": [{"item": "not JSON"}, {"item": "{\"ad\": 3}"}, {}]}})");
     }},
    {"binary noise for a description",
     {},
     Part::Description,
     [] { return TestResponse::Json(QByteArray("\x00\xFF\xFE{[\"\x01", 8).repeated(500)); }},
    {"noise behind a JPEG header",
     {},
     Part::Picture,
     [] { return TestResponse::Jpeg(QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(50'000, '\x5A') + "\xFF\xD9"); }},
    {"a picture of 60000 x 60000 pixels",
     {},
     Part::Picture,
     [] {
         QByteArray header = Jpeg();
         // The frame header's height and width, after the marker, its length and the precision.
         const qsizetype frame = header.indexOf("\xFF\xC0");
         // The marker and the length take two bytes each and the precision one, so the height
         // starts at offset 5 and the width follows it. EA 60 is 60000 in hexadecimal. The change
         // goes to a copy and leaves the shared picture as it was.
         if (frame > 0)
             header.replace(frame + 5, 4, QByteArray("\xEA\x60\xEA\x60", 4));
         return TestResponse::Jpeg(header);
     }},
    // A reply shorter than it said ends in the time-out of a silence too.
    {"a picture shorter than it said", {}, Part::Picture, [] { return Lying(Part::Picture, Jpeg().size() * 2); }, true},
    {"a description shorter than it said",
     {},
     Part::Description,
     [] { return Lying(Part::Description, 1 << 20); },
     true},
    {"a stalled description",
     {},
     Part::Description,
     [] {
         return TestResponse{
             .ContentType = "application/json", .Body = QByteArray(4000, ' ') + "{}", .Sent = Delivery::Stalled};
     },
     true},
    {"a stalled Bing description",
     {},
     Part::Description,
     [] {
         // The same answer as above for Bing alone, which keeps one stall in the short round.
         return TestResponse{
             .ContentType = "application/json", .Body = QByteArray(4000, ' ') + "{}", .Sent = Delivery::Stalled};
     },
     true,
     true},
    {"a stalled picture",
     {},
     Part::Picture,
     [] {
         TestResponse response = TestResponse::Jpeg(Jpeg());
         response.Sent = Delivery::Stalled;
         return response;
     },
     true},
};

} // namespace

void BreakServices(Bench& bench, Extent extent)
{
    int faults = 0;
    for (const ServerFault& fault : Faults) {
        // Matched by its name in the table, so renaming that entry would drop the last slow fault
        // from the short round.
        if (fault.IsSlow && extent.IsShort && QString(fault.Name) != "a stalled Bing description")
            continue;
        bench.RenewServices();
        PictureServices& services = bench.Services();
        services.SetFault(fault.Fault);
        if (fault.Answer) {
            // Called again for each request, so every try of the run meets the same fault.
            const auto answer = [make = fault.Answer](const TestRequest&) { return make(); };
            for (const char* path : fault.Replaced == Part::Description
                     ? std::initializer_list<const char*>{PictureServices::BingArchivePath,
                                                          PictureServices::SpotlightPath}
                     : std::initializer_list<const char*>{PictureServices::BingPicturePath,
                                                          PictureServices::SpotlightPicturePath})
                if (!fault.IsBingOnly || QString(path).startsWith(PictureServices::BingArchivePath)
                    || QString(path).startsWith(PictureServices::BingPicturePath))
                    services.Server().Route(path, answer);
        }
        // Preparing a sync starts no task, so the requests counted below all come from the run.
        bench.Prepare(Bench::Sync);
        QElapsedTimer timer;
        timer.start();
        const TaskOutcome outcome = bench.Run(Bench::Sync.Task);
        // Has to come before the services are renewed, since the count is read from the old
        // server. Whole seconds are noted: 30900 ms gives 30 s.
        bench.Results().Note(Format("{0}: \"{1}\" after {2} s and {3} requests", QString(fault.Name),
                                    outcome.Line.trimmed(), timer.elapsed() / 1000,
                                    services.Server().Requests().size()));
        ++faults;
        bench.CheckEnded(outcome, fault.Name, Bench::Sync.Name);
        bench.Check(fault.Name, Bench::Sync.Name);
        // The next run has to meet services without the fault, or its failure would say nothing
        // about what this one left behind.
        bench.RenewServices();
        bench.CheckNextRun(Bench::Sync, fault.Name);
    }
    // Counts the faults that were run, without those that a short round skipped.
    bench.Results().Count("server faults", faults);
}

} // namespace Orvinel::SolvaneApp::Testing
