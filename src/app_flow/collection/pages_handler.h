#pragma once

#include "engine/ui/graphics/image.h"

namespace Kestro::Gui {

enum class PageDotState { Inactive = 0, Active = 1 };
ENUM_NAMES(PageDotState, Inactive, Active);

/// One dot of a row of pages.
class PageDot : public Behaviour {
public:
    PageDotState State() const { return currentState; }
    /// Changes the look only for a new state.
    void SetStateIfChanged(PageDotState state) {
        if (state != currentState) SetState(state);
    }
    void SetState(PageDotState state);

private:
    void OnCreated() override { SetState(PageDotState::Inactive); }

    Ref<Image> icon;
    std::shared_ptr<Sprite> activeStateIcon;
    std::shared_ptr<Sprite> inactiveStateIcon;
    PageDotState currentState = PageDotState::Inactive;

    AUTHORED_FIELDS(PageDot, Behaviour, icon, activeStateIcon, inactiveStateIcon);
};

/// A dot for each page, one of them active. The row hides while there is one page or none.
class PagesHandler : public Behaviour {
public:
    void Init(int pagesNum, int currentPage);
    /// -1 before the first switch.
    int CurrentPage() const { return currentPageIndex; }
    /// Bounded to the dots that are shown.
    void SetCurrentPage(int index);
    int PageMin() const { return 0; }
    int PageMax() const { return static_cast<int>(activePages.size()) - 1; }
    const std::vector<Ref<PageDot>>& ActivePages() const { return activePages; }

private:
    void OnDestroyed() override;

    Ref<PageDot> pageDotTemplate;

    std::vector<Ref<PageDot>> activePages;
    std::vector<Ref<PageDot>> dotsPool;  ///< A stack.
    Ref<PageDot> currentPage;
    int currentPageIndex = -1;

    AUTHORED_FIELDS(PagesHandler, Behaviour, pageDotTemplate);
};

}  // namespace Kestro::Gui
