/*
 * Builds the table of migration steps from which the engine selects by version. Building it runs
 * no step: the entries hold closures that are called when the engine reaches them. The two `Step`
 * functions give steps a common shape, the second binding the work and its log to a settings
 * group. `OnPicture` and `OnSpotlight` turn a change of a picture record into work on a group, and
 * `Dispensable` adds a recovery that lets a run go on after a failure. The groups are held by
 * reference, so they must outlive the steps.
 */
#include "data/migration/MigrationVersions.h"

#include "data/migration/steps/Files.h"
#include "data/migration/steps/LoggingData.h"
#include "data/migration/steps/PictureRecords.h"
#include "data/migration/steps/Preferences.h"
#include "data/migration/steps/RunRecords.h"

namespace Orvinel::SolvaneApp::Data {
namespace {

// The name is the subject with "Migration" added, so "Pre" gives "PreMigration". Steps may share a
// name, as the three of "PicturesData" do, and then the identifier tells them apart. `Recover`
// stays empty unless `Dispensable` fills it. `log` may be left out, since `LoggingDataOf` tests
// for an empty function.
MigrationStep Step(const QString& subject, const char* identifier, int revision, MigrationWork work,
                   std::function<Properties()> log = {})
{
    return {subject + "Migration", QUuid(identifier), revision, std::move(work), {}, std::move(log)};
}

/// A step that is named after a settings group. Its work may take the group, and so does its log.
template <std::derived_from<PreferenceGroup> Group, typename Work>
MigrationStep Step(Group& group, const char* identifier, int revision, Work work,
                   std::function<Properties(const std::type_identity_t<Group>&)> log = {})
{
    // `group` can be captured by reference because it leads to the settings object itself, which
    // is still there after this function returns. `work` is a parameter that ends with the call,
    // so the closure needs its own copy.
    const auto workOnGroup = [&, work] {
        // Decided at compile time, since a work without a parameter could not be called with the
        // group, nor the other way round. The result is passed on, so that the task of an
        // asynchronous work can be awaited.
        if constexpr (std::invocable<Work, Group&>)
            return work(group);
        else
            return work();
    };
    // This calls the function above, as a `QString` is no `PreferenceGroup`. The name is copied
    // because `remove` changes its string; a group named "BingSettings" would give
    // "BingMigration". The log closure is set even when `log` is empty, so it has to test before
    // calling. It reads the group when a failure is reported, and so shows the values that the
    // failed step left.
    return Step(QString(group.Name()).remove("Settings"), identifier, revision, workOnGroup,
                [&group, log] { return log ? log(group) : Properties(); });
}

/// The data can be used without this step: its failure is reported, and the run goes on.
MigrationStep Dispensable(MigrationStep step)
{
    // The recovery does nothing and so succeeds, which `SafeExecuteMigrationStepAsync` takes as
    // leave to go on. Settings that the step changed before it failed stay in the draft and are
    // committed with the rest, so a step passed here must leave usable data even when half done.
    step.Recover = [] {};
    return step;
}

// The closure owns its change and can run long after this call. Its parameter is the base class,
// so it fits any settings group. The return type is `auto` because `Step` has to see that
// parameter to hand over the group.
auto OnPicture(RecordChange change)
{
    return [change = std::move(change)](const PreferenceGroup& group) { ChangeCurrentPicture(group, change); };
}

// A target's current picture may come from another source than Spotlight, so a change meant for
// Spotlight records goes through `IfSpotlight` first.
auto OnSpotlight(RecordChange change)
{
    return OnPicture(IfSpotlight(std::move(change)));
}

/// A download ends with the process that began it, so an older version has left none running.
void CancelBackgroundDownloads() {}

} // namespace

// An entry runs when its version is above the stored one and at most
// `DataMigrationEngine::CurrentVersion`, so an entry for 46 would do nothing until that constant
// is raised too. A step added to version 45 would be passed over for data that already has that
// number. Numbers may be left out, as 3 and 5 are.
std::vector<DataMigration> MigrationVersions()
{
    // These must be references: a copy would be a local that ends with this function, while the
    // steps keep hold of it.
    auto& background = Settings::BackgroundSettings();
    auto& lockScreen = Settings::LockScreenSettings();
    auto& bing = Settings::BingSettings();
    auto& spotlight = Settings::WinSpotlightSettings();
    auto& general = Settings::GeneralSettings();
    auto& network = Settings::NetworkSettings();
    auto& pageState = Settings::PageStateSettings();
    // Within a version the steps run as listed, but a post-step runs after the steps of all later
    // versions. Data of version 20 thus goes through `RebuildDailyCachesAsync`, the post-step of
    // 21, after the step of 45, so a new step must leave data that the earlier post-steps can work
    // with. The steps of 22 and of 40 to 45 are dispensable; data stored at 38 meets no others.
    auto& tasks = Settings::TasksSettings();

    // A step is its subject, its identifier, its revision, its work, and what a report of its failure says.
    return {
        {.AppVersion = 2, .Steps = {Step(tasks, "4B86B643-262E-4734-B19B-7683753EA4C4", 0, RemoveUserProfileTask)}},
        {.AppVersion = 4,
         .Steps = {Step(background, "4DE73754-ACF0-4D46-BC38-D07BDF90B497", 1, OnPicture(RenamePictureUrl), LogPicture),
                   Step(lockScreen, "1F69B2C7-323E-4578-B10F-9278BFADA635", 1, OnPicture(RenamePictureUrl), LogPicture),
                   Step(bing, "B5AB61F3-A2C7-4AE2-9766-35749DE3F5D1", 1, OnPicture(RenamePictureUrl), LogPicture)}},
        {.AppVersion = 7,
         .Steps = {Step(background, "4F2110DF-060C-4790-A7CB-2DD7E61E9CE3", 1, OnPicture(AddOptimalSize), LogPicture),
                   Step(lockScreen, "591CB2BC-BF8B-4C8C-AB13-13536B29931A", 1, OnPicture(AddOptimalSize), LogPicture),
                   Step(bing, "49F9B246-8869-4CF4-A350-63FA18D6C843", 1, OnPicture(AddOptimalSize), LogPicture)}},
        {.AppVersion = 8, .Steps = {Step(tasks, "D3E5114C-9CFC-4DAC-8CA4-D167AFA2B266", 0, RepairLastRunDates)}},
        {.AppVersion = 11,
         .Steps = {Step(background, "A6A73A12-06AF-47C6-B8C2-5B12AA31C8BE", 0, AllowSeveralAlbums,
                        LogLocalValue("SlideshowDirectory")),
                   Step(lockScreen, "43152399-66A0-40DA-A9C4-B33691ED66E8", 0, AllowSeveralAlbums,
                        LogLocalValue("SlideshowDirectory"))}},
        {.AppVersion = 12,
         .Steps = {Step(pageState, "EDE6AEF0-D881-4CBC-927E-A1665E7632C7", 0, ConvertPageIndex,
                        LogLocalValue(SelectedPageKey)),
                   Step(bing, "D0527177-1370-4360-97AB-932D11FF9C99", 0, RenameBingKeys, LogOldBingKeys)}},
        {.AppVersion = 13,
         .Steps = {Step(background, "903B6493-EFA7-4DEC-B24F-63273FD064F3", 1, OnPicture(RenameCopyrightAndMarkAsBing),
                        LogPicture),
                   Step(lockScreen, "BCE2BA9D-CE82-46C5-8A31-9FDCC5AADAAB", 1, OnPicture(RenameCopyrightAndMarkAsBing),
                        LogPicture),
                   Step(bing, "22D56E35-9EEE-48E6-8181-7654FE07859B", 1, OnPicture(RenameCopyrightAndMarkAsBing),
                        LogPicture)}},
        {.AppVersion = 14, .Steps = {Step(tasks, "14A757F2-87ED-49B6-92DE-305B80AB490E", 0, RenameBingTask)}},
        {.AppVersion = 15,
         .Steps = {Step(general, "93C1537C-D171-4E6A-A3EC-98BE6CE7D2C2", 0, RemoveOptimalPictureSize),
                   Step(background, "6DAA6E03-F850-461C-8DB6-FA68E5883C95", 1, OnSpotlight(AddNativeSize), LogPicture),
                   Step(lockScreen, "EBA538CD-E260-4643-ACCE-E49660543B57", 1, OnSpotlight(AddNativeSize), LogPicture),
                   Step(spotlight, "91FE61DB-202E-4DF9-B381-32F3DD746A21", 1, OnPicture(AddNativeSize), LogPicture)}},
        {.AppVersion = 16,
         .PreStep = Step("Pre", "79201312-8A92-4BEB-B0C2-E5A66AC4DA53", 1, CancelBackgroundDownloads)},
        {.AppVersion = 19,
         .Steps =
             {Step(background, "4EEFC3AD-B65A-4F76-9BBC-ABAB9CAFD3E2", 2, OnSpotlight(AddLandscapeUrl), LogPicture),
              Step(lockScreen, "E1BD178C-ED0F-4B7E-AB91-451ED5C87355", 2, OnSpotlight(AddLandscapeUrl), LogPicture),
              Step(spotlight, "D8CC0A1A-EEC7-46D5-ADB1-E897920ED8B7", 2, OnSpotlight(AddLandscapeUrl), LogPicture)}},
        {.AppVersion = 21,
         .PreStep = Step("Pre", "D16ACF99-3B38-48B9-9085-34C052B694D5", 0, RemoveOldAnalyticsAsync),
         .Steps = {Step(spotlight, "06266220-4F1D-4CC6-B1F8-3397349D3634", 2, AddPictureIdsAndMarkAsUsedAsync,
                        LogSpotlightPicture),
                   Step(background, "86CA320B-12E3-4BCA-957C-0C3ED305570F", 2, OnSpotlight(AddPictureIds), LogPicture),
                   Step(lockScreen, "EC095C03-59C1-466E-8A95-BD370ED4A256", 2, OnSpotlight(AddPictureIds), LogPicture)},
         .PostStep =
             Step("Post", "C387E340-64DC-4EFD-9234-7E605AF8B554", 9, RebuildDailyCachesAsync, LogDailyPictures)},
        {.AppVersion = 22,
         .Steps = {Dispensable(Step(spotlight, "D06CECEC-F884-43FD-BDBB-98EF2C2802C0", 1, RepairDoubledDotsAsync))}},
        {.AppVersion = 23,
         .Steps = {Step(spotlight, "108746B1-05BE-4C19-A6D5-0969B56A27BA", 1, MarkPictureFolderAsUsedAsync,
                        LogPicture)}},
        {.AppVersion = 24, .PreStep = Step("Pre", "7DD7578F-50F1-4265-A7BD-8254128321AC", 0, RemoveFeedbackSettings)},
        {.AppVersion = 25,
         .PostStep = Step("Post", "C7DE8B0A-D63D-4BAC-AC24-B933CEAACC82", 4, AdoptCustomPicturesAsync)},
        {.AppVersion = 27,
         .Steps = {Step(network, "6683DC94-E815-4609-A16C-F346662E5AD8", 0, RenameWiFiRule,
                        LogValueInUse("UseWiFiOnly")),
                   Step(background, "B7D16C13-0F4F-4EDE-B6A6-1F45ABEC7E72", 0, RenameLastPictureKey,
                        LogLocalValue("SlideshowLastPicture")),
                   Step(lockScreen, "BC866669-303B-4B44-8B02-5B27EEAF9588", 0, RenameLastPictureKey,
                        LogLocalValue("SlideshowLastPicture"))}},
        {.AppVersion = 28,
         .PostStep =
             Step("Post", "2F2CF339-E840-436A-A258-E256B1BD88DB", 2, CompleteTargetCachesAsync, LogTargetPictures)},
        {.AppVersion = 29,
         .Steps = {Step(background, "B26873DB-E6F5-4E0F-BA5A-08E47765B6BF", 0, ReplaceTileAndSpan),
                   Step(lockScreen, "D25C8B4A-DAE1-450F-A8AB-48B0FF00DE62", 0, ReplaceTileAndSpan)}},
        {.AppVersion = 30,
         .Steps = {Step(bing, "9B4B7159-5E9B-4311-AA32-D6C5DE5298A2", 0, ForgetUnreachableAutoSaveFolderAsync,
                        LogAutoSaveFolder),
                   Step(spotlight, "E0F51B46-6E99-41C1-AE67-83BC553FA852", 0, ForgetUnreachableAutoSaveFolderAsync,
                        LogAutoSaveFolder)}},
        {.AppVersion = 32,
         .Steps = {Step(background, "1DED85C3-D058-466E-A496-2997ED1E68A9", 1, SizeLocalPictureToDisplay,
                        LogLocalPicture),
                   Step(lockScreen, "15548FFF-3D64-434B-BB09-8DF3D37D5E41", 1, SizeLocalPictureToDisplay,
                        LogLocalPicture)}},
        {.AppVersion = 34,
         .Steps = {Step(background, "E56A99B8-CE56-4F5B-8786-AB8BD84E3E8F", 2, FollowSourceOfRecentPicture,
                        LogPictureAndDate),
                   Step(lockScreen, "354FD184-CCB2-47C1-9A23-CEC1E46E3EFA", 2, FollowSourceOfRecentPicture,
                        LogPictureAndDate)}},
        {.AppVersion = 35,
         .Steps = {Step(pageState, "5B2503FA-D35C-4CE7-BDBA-EED98C013D50", 0, ConvertPageName,
                        LogLocalValue(SelectedPageKey))}},
        {.AppVersion = 37,
         .Steps = {Step(background, "22CA9CD4-7C37-4630-926B-F1644C1C199E", 0, RemoveStaleTargetValues),
                   Step(lockScreen, "E3508FA1-1092-40EB-B4D8-E57815379FC5", 0, RemoveStaleTargetValues),
                   Step(bing, "CDF46707-8BEB-4358-9B43-30DF04A26C43", 0, RemoveStaleSourceValues),
                   Step(spotlight, "C9D36896-1303-4DAD-B947-8A80917DB861", 0, RemoveStaleSourceValues),
                   Step(network, "304DE744-7D02-4BB1-8138-AA6C9AE6E017", 0, RemoveStaleNetworkValues)}},
        {.AppVersion = 38,
         .Steps = {Step(spotlight, "57016BA1-053B-4ADE-ACB0-418497E2E597", 0, OnPicture(AddMissingSizes),
                        LogSpotlightPicture),
                   Step(background, "E57CBEEC-2107-41E4-A487-18710865545E", 0, OnSpotlight(AddMissingSizes),
                        LogPicture),
                   Step(lockScreen, "16AC0B41-8124-462E-B643-182882321253", 0, OnSpotlight(AddMissingSizes),
                        LogPicture)}},
        {.AppVersion = 40,
         .Steps = {Dispensable(
             Step("BackgroundTasks", "38011EF3-9561-4D42-BE04-25E4B6D2C55D", 1, RenameServicingTask))}},
        {.AppVersion = 41,
         .Steps = {Dispensable(Step("PicturesData", "EF2703F7-88B0-4F9B-9DC7-425300A4DF09", 1, RenameCopyrightLinks))}},
        {.AppVersion = 42,
         .Steps = {Dispensable(
             Step("FeedbackData", "79679444-A462-4D85-84AF-EE25B36CE9A2", 1, RemoveFeedbackFolderAsync))}},
        {.AppVersion = 43,
         .Steps = {Dispensable(
             Step("PicturesData", "B85F9854-0263-4D95-AE6B-A78B75C52EEF", 1, RenameTargetPictureKeys))}},
        {.AppVersion = 44,
         .Steps = {Dispensable(
             Step("PicturesData", "2CADD3E7-0B33-458E-A84D-43EEFC781A44", 1, RenderBorderedPicturesAgainAsync))}},
        {.AppVersion = 45,
         .Steps = {Dispensable(Step(bing, "19EC1586-3AD1-45AE-929F-098472BA5926", 1, ResetRetiredRegion))}},
    };
}

} // namespace Orvinel::SolvaneApp::Data
