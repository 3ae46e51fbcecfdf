#pragma once
// The cross-promotion panel: each time it is set up it shows the next of the maker's other
// apps (the list file "CrossShare/apps"), wrapping round, with its preview clip playing on the
// panel's image, and its button opens that app's store page. A clip that does not load or
// cannot be played within a few seconds leaves the panel showing the name alone. The desktop
// has no browser, so the page's address is said instead (and put on the clipboard).
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/json/json_record.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"

struct CrossShareItem {
    std::string name;
    std::string appID;  // the store's id, digits
    std::string videoPath;

    ENGINE_RECORD(CrossShareItem, name, appID, videoPath)
};

struct CrossShareList {
    std::vector<CrossShareItem> data;
    ENGINE_RECORD(CrossShareList, data)
};

class MyCrossShare : public engine::Component {
public:
    static constexpr const char* PREF_CROSSSHARE_CUR_INDEX = "PREF_CROSSSHARE_CUR_INDEX";
    static constexpr const char* kStorePage = "https://apps.apple.com/app/id";
    // How long a preview may take to load and to prepare before the panel shows without it.
    static constexpr double PreviewWaitSeconds = 3.0;

    engine::Ref<engine::GameObject> crossShareGo;
    engine::Ref<engine::Button> shareBtn;
    engine::Ref<engine::Text> shareNameText;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Image> videoRawImage;
    std::string shareItemsFile = "CrossShare/apps";
    std::vector<CrossShareItem> shareItems;
    std::vector<CrossShareItem> mList;
    CrossShareItem currentShareItem;
    int currentIndex = 0;

    void InitShareItems();
    void HideAll();
    void ClickShare();
    // The store page of an app: the store's address with the id, which must be all digits.
    static std::string StorePage(const std::string& appID);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowShareItemView(const CrossShareItem& item);
    engine::Routine ShowPreview(std::string videoPath);
    void ShowPanel();
    void ReleaseClip();
    engine::RoutineHandle preview_;
};
