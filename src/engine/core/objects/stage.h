#pragma once

#include "engine/core/objects/object.h"

#include <functional>

/// The scene on show: its objects, and the change from one scene to the next.
namespace stage {

/// Makes an active root object. `Object::addChild` makes the others.
Object& create(std::string name);
/// Makes the root of a template: outside the scene, never found, drawn or run, there only to be copied.
Object& createTemplate(std::string name);
/// Copies a template or a scene object with all below it, under `parent` (null: as a root), with the same name and
/// local placing. Its components are created at once, even if it is inactive, and start after the caller returns.
Object& copy(const Object& original, Object* parent = nullptr);
/// Destroys the object, with all below it, at the end of the frame. An empty handle is ignored.
void destroy(const Ref<Object>& object);

/// The first active object called "Name", or at "Name/Child". A missing one is reported and gives an empty handle.
Ref<Object> find(std::string_view path);
/// The same for an object that may be absent.
Ref<Object> tryFind(std::string_view path);
/// Logs that something the code counts on is not in the scene, and notes it as a defect.
void reportMissing(std::string_view what);
/// Reports that `object` lacks a component.
void reportMissing(const Object& object, const std::type_info& component);

/// The `T` of an object that must have one: a missing component is reported. An empty handle gives an empty one.
template <class T>
Ref<T> componentOf(const Ref<Object>& object)
{
    if (!object)
        return {};
    Ref<T> found = object->get<T>();
    if (!found)
        reportMissing(*object, typeid(T));
    return found;
}

/// The `T` of the active object of that name; whichever is missing is reported.
template <class T>
Ref<T> find(std::string_view path)
{
    return componentOf<T>(find(path));
}

/// The `T` of a child, active or not; whichever is missing is reported.
template <class T>
Ref<T> findIn(const Object& parent, std::string_view childPath)
{
    return componentOf<T>(parent.child(childPath));
}

const std::vector<Object*>& roots();

/// Runs `author`, which makes objects; only when it returns are their components created, and then enabled.
void build(const std::function<void()>& author);

/// Says how the scene of that index is made.
void defineScene(int index, std::function<void()> author);
/// Replaces the scene at once. Not from inside a frame: there, use `beginLoading`.
void loadScene(int index);
/// Asks for a scene, which takes over between two frames once `allowActivation` has been called.
void beginLoading(int index);
void allowActivation();
/// True from `beginLoading` until the scene has taken over.
bool isLoading();
/// Lets a root object outlive changes of scene.
void keepAcrossScenes(Object& root);
float secondsSinceSceneLoad();

/// Tells every shown component that the app goes into the background, or is back.
void pause(bool paused);
/// Tells every shown component that the app is quitting, then destroys everything.
void quit();

}
