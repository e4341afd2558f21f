/*
 * Gives a test the client side of UI Automation as plain C++ declarations: the identifiers to ask
 * for, and abstract classes whose virtual methods line up with the COM objects' own tables.
 * Control starts at IUIAutomation, created through CoCreateInstance, which turns a window handle
 * into an element and hands out conditions and tree walkers. From an element, a search yields an
 * array of further elements, and each one answers for its name, control type and properties.
 * Nothing here is implemented or linked, so a method moved, dropped or inserted still compiles but
 * calls the wrong entry at run time.
 */
#pragma once

// The UI Automation client interfaces, as far as the test calls them. The
// MinGW-w64 headers of Debian 12 declare only the provider side, so they are
// declared here, in their own namespace to stay clear of newer headers that
// have them. A COM call goes through the interface's table of methods: each
// interface lists every method, in the Windows SDK's order, up to the last
// one called.
#include <oleauto.h>
#include <unknwn.h>
#include <windows.h>

#include <utility>

namespace uia {

using PropertyId = int;
using ControlTypeId = int;
using PatternId = int;

// CoCreateInstance takes both: the first picks the class to create, the second the interface the
// returned pointer stands for. The test casts that pointer without a check, so the second must
// stay paired with the method order of IUIAutomation below.
inline constexpr CLSID kCUIAutomation = {0xff48dba4, 0x60ef, 0x4201, {0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e}};
inline constexpr IID kIUIAutomation = {0x30cbe57d, 0xd9d0, 0x452a, {0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee}};

// The values are separate bits. Descendants leaves out the element searched from, which is why the
// test reads the window itself apart from its controls.
enum TreeScope { TreeScope_Element = 0x1, TreeScope_Children = 0x2, TreeScope_Descendants = 0x4 };
enum ToggleState { ToggleState_Off = 0, ToggleState_On = 1, ToggleState_Indeterminate = 2 };

// The answer's VARIANT type depends on the property: the tests expect VT_BSTR for the help text
// and value, VT_R8 for the three range properties and VT_I4 for the toggle state. Check vt before
// reading a member of the union.
inline constexpr PropertyId kHelpTextProperty = 30013;
inline constexpr PropertyId kValueValueProperty = 30045;
inline constexpr PropertyId kRangeValueValueProperty = 30047;
inline constexpr PropertyId kRangeValueMinimumProperty = 30049;
inline constexpr PropertyId kRangeValueMaximumProperty = 30050;
inline constexpr PropertyId kToggleStateProperty = 30086;

// A type added here also needs a row in kControlTypeNames, or the test's reports print it as
// "other".
inline constexpr ControlTypeId kButton = 50000;
inline constexpr ControlTypeId kCheckBox = 50002;
inline constexpr ControlTypeId kImage = 50006;
inline constexpr ControlTypeId kSpinner = 50016;
inline constexpr ControlTypeId kText = 50020;
inline constexpr ControlTypeId kGroup = 50026;
inline constexpr ControlTypeId kWindow = 50032;

// The control types the tests meet, in the words their reports print.
inline constexpr std::pair<ControlTypeId, const char*> kControlTypeNames[] = {
    {kButton, "button"}, {kCheckBox, "check box"}, {kImage, "image"},   {kSpinner, "spinner"},
    {kText, "text"},     {kGroup, "group"},        {kWindow, "window"},
};

// The interfaces name each other in their signatures, so they are declared ahead. The cache
// request is only ever passed by pointer and can stay incomplete; calling or releasing one would
// need its full declaration.
struct IUIAutomationElement;
struct IUIAutomationElementArray;
struct IUIAutomationCacheRequest;

// No methods of its own are listed, since a condition is only passed back to searches. The
// IUnknown base is still needed for Release.
struct IUIAutomationCondition : IUnknown {};

// IUnknown fills entries 0 to 2 of the table, so GetParentElement is entry 3 and
// GetNextSiblingElement entry 6. The two methods the test does not call hold entries 3 and 5 for
// the others.
struct IUIAutomationTreeWalker : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetParentElement(IUIAutomationElement* element,
                                                       IUIAutomationElement** parent) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFirstChildElement(IUIAutomationElement* element,
                                                           IUIAutomationElement** first) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetLastChildElement(IUIAutomationElement* element,
                                                          IUIAutomationElement** last) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetNextSiblingElement(IUIAutomationElement* element,
                                                            IUIAutomationElement** next) = 0;
};

// Counting on from IUnknown, SetFocus is entry 3, FindAll 6, GetCurrentPropertyValue 10 and
// get_CurrentName 23.
struct IUIAutomationElement : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetFocus() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** runtimeId) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirst(TreeScope scope, IUIAutomationCondition* condition,
                                                IUIAutomationElement** found) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAll(TreeScope scope, IUIAutomationCondition* condition,
                                              IUIAutomationElementArray** found) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirstBuildCache(TreeScope scope, IUIAutomationCondition* condition,
                                                          IUIAutomationCacheRequest* cacheRequest,
                                                          IUIAutomationElement** found) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAllBuildCache(TreeScope scope, IUIAutomationCondition* condition,
                                                        IUIAutomationCacheRequest* cacheRequest,
                                                        IUIAutomationElementArray** found) = 0;
    virtual HRESULT STDMETHODCALLTYPE BuildUpdatedCache(IUIAutomationCacheRequest* cacheRequest,
                                                        IUIAutomationElement** updated) = 0;
    // The caller owns what lands in the VARIANT and must clear it before using it again, or a
    // string from the previous answer leaks.
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValue(PropertyId property, VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValueEx(PropertyId property, BOOL ignoreDefault,
                                                                VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedPropertyValue(PropertyId property, VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedPropertyValueEx(PropertyId property, BOOL ignoreDefault,
                                                               VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPatternAs(PatternId pattern, REFIID riid, void** object) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedPatternAs(PatternId pattern, REFIID riid, void** object) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPattern(PatternId pattern, IUnknown** object) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedPattern(PatternId pattern, IUnknown** object) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedParent(IUIAutomationElement** parent) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedChildren(IUIAutomationElementArray** children) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentProcessId(int* id) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentControlType(ControlTypeId* type) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentLocalizedControlType(BSTR* type) = 0;
    // The string is handed over to the caller, who releases it with SysFreeString.
    virtual HRESULT STDMETHODCALLTYPE get_CurrentName(BSTR* name) = 0;
};

// GetElement counts from 0 and gives a reference of its own, so an element outlives the array it
// came from. The test relies on this, keeping elements after letting each array go.
struct IUIAutomationElementArray : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_Length(int* length) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetElement(int index, IUIAutomationElement** element) = 0;
};

// CreateTrueCondition, the last method called, is entry 21.
struct IUIAutomation : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE CompareElements(IUIAutomationElement* first, IUIAutomationElement* second,
                                                      BOOL* same) = 0;
    virtual HRESULT STDMETHODCALLTYPE CompareRuntimeIds(SAFEARRAY* first, SAFEARRAY* second, BOOL* same) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRootElement(IUIAutomationElement** root) = 0;
    // An HWND is a pointer type and converts to void* without a cast.
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandle(void* window, IUIAutomationElement** element) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromPoint(POINT point, IUIAutomationElement** element) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElement(IUIAutomationElement** element) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRootElementBuildCache(IUIAutomationCacheRequest* cacheRequest,
                                                               IUIAutomationElement** root) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandleBuildCache(void* window, IUIAutomationCacheRequest* cacheRequest,
                                                                  IUIAutomationElement** element) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromPointBuildCache(POINT point, IUIAutomationCacheRequest* cacheRequest,
                                                                 IUIAutomationElement** element) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElementBuildCache(IUIAutomationCacheRequest* cacheRequest,
                                                                  IUIAutomationElement** element) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateTreeWalker(IUIAutomationCondition* condition,
                                                       IUIAutomationTreeWalker** walker) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ControlViewWalker(IUIAutomationTreeWalker** walker) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ContentViewWalker(IUIAutomationTreeWalker** walker) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RawViewWalker(IUIAutomationTreeWalker** walker) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RawViewCondition(IUIAutomationCondition** condition) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ControlViewCondition(IUIAutomationCondition** condition) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ContentViewCondition(IUIAutomationCondition** condition) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateCacheRequest(IUIAutomationCacheRequest** cacheRequest) = 0;
    // The condition matches every element, so a search with it is limited by its scope alone.
    virtual HRESULT STDMETHODCALLTYPE CreateTrueCondition(IUIAutomationCondition** condition) = 0;
};

}  // namespace uia
