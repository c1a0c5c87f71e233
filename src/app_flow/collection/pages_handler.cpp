/*
 * Shows a row of page dots with the current one lit. Init matches the number of dots to the pages,
 * moving spare ones to a pool and back, and must run before SetCurrentPage has dots to light.
 */
#include "app_flow/collection/pages_handler.h"

namespace Kestro::Gui {

void PageDot::SetState(PageDotState state) {
    currentState = state;
    icon->SetSprite(state == PageDotState::Active ? activeStateIcon : inactiveStateIcon);
}

void PagesHandler::Init(int pagesNum, int page) {
    while (std::ssize(activePages) < pagesNum) {
        if (dotsPool.empty()) {
            activePages.push_back(Instantiate(pageDotTemplate, GetTransform()));
            continue;
        }
        const Ref<PageDot> dot = dotsPool.back();
        dotsPool.pop_back();
        dot->GetObject()->SetActive(true);
        dot->GetTransform()->SetParent(GetTransform(), false);
        dot->GetTransform()->SetAsLastSibling();
        activePages.push_back(dot);
    }
    // A negative count is treated as 0; otherwise the loop would go on after the list is empty.
    while (std::ssize(activePages) > std::max(0, pagesNum)) {
        const Ref<PageDot> dot = activePages.front();
        activePages.erase(activePages.begin());
        dot->GetTransform()->SetParent(nullptr, false);
        dot->GetObject()->SetActive(false);
        dot->SetState(PageDotState::Inactive);
        dotsPool.push_back(dot);
    }
    for (const Ref<PageDot>& dot : activePages) dot->SetStateIfChanged(PageDotState::Inactive);
    // The old dot may now be in the pool, so it is forgotten before SetCurrentPage.
    currentPage = nullptr;
    SetCurrentPage(page);
    // A single page needs no dots.
    GetObject()->SetActive(activePages.size() > 1);
}

void PagesHandler::SetCurrentPage(int index) {
    if (currentPage) currentPage->SetStateIfChanged(PageDotState::Inactive);
    currentPageIndex = activePages.empty() ? 0 : std::clamp(index, 0, PageMax());
    currentPage = activePages.empty() ? nullptr : activePages[static_cast<std::size_t>(currentPageIndex)];
    if (currentPage) currentPage->SetStateIfChanged(PageDotState::Active);
}

// Pooled dots have no parent, so they are destroyed here by hand.
void PagesHandler::OnDestroyed() {
    for (const auto& dots : {activePages, dotsPool}) {
        for (const Ref<PageDot>& dot : dots) {
            if (dot) Destroy(dot->GetObject());
        }
    }
}

}  // namespace Kestro::Gui
